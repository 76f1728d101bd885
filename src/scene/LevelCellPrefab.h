// The map cell template: an 8 x 8 square of ground with its grass plane, four
// fences and a gate in the middle of the down (farmyard) side.
//
//   LevelMaterials mats = MakeLevelMaterials();
//   GameObject* cell = MakeCellPrefab(scene, mapRoot, {.materials = mats});
//   cell->GetComponent<MapCellCtrl>()->SetGrassInfo(3, true);
//
// The origin is the cell's centre on the ground. The fences are solid; the
// down fence leaves a gap that the gate (the cell's door collider, a child of
// the down fence) closes, so the car comes in only where the down fence stands
// with its gate open, that is through the entrance cells of row 0, and drives
// freely between neighbouring cells, which stand no fence between them.
#pragma once

#include "scene/LevelMaterials.h"

class GameObject;
class Scene;

struct CellPrefabValues {
    LevelMaterials materials;  // shared by every cell
};

GameObject* MakeCellPrefab(Scene& scene, GameObject* parent, const CellPrefabValues& values);
