/*
 * Creates the map root and gives its controller the grid values and a function that builds one
 * cell on demand.
 */
#include "scene/LevelMapPrefab.h"

#include "level/LevelMapCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/LevelCellPrefab.h"
#include "scene/LevelSceneValues.h"

LevelMapCtrl* MakeLevelMapPrefab(Scene& scene, GameObject* parent, const LevelMapValues& values) {
    GameObject* root = scene.CreateObject("Map", parent);
    root->transform().SetLocalPosition(values.position);
    auto* map = root->AddComponent<LevelMapCtrl>();
    map->_cellW = level_scene::kCellW;
    map->_startZ = level_scene::kStartZ;
    const CellPrefabValues cell{.materials = values.materials};
    // The cell values are captured by copy because `values` may be gone when a cell is built; the
    // scene must outlive this function object.
    map->cellTemplate = [&scene, cell](GameObject* under) {
        return MakeCellPrefab(scene, under, cell);
    };
    return map;
}
