// The map's root component: loads the level asset of a map number and lays the
// grid out in front of the farmyard, one pooled cell object per grid index.
//
//   map->cellTemplate = [&](GameObject* parent) { return MakeCellPrefab(scene, parent, v); };
//   map->GetMapInfo(-1);   // the highest unlocked map; also on "MapChgEvent"
//
// Cell positions are local to the root: x to the right, z away from the
// farmyard, row 0 at z = _startZ. A wall stands where the neighbour is off the
// grid or a hole; row-0 cells with -2 _cellW <= x <= _cellW keep their door
// open. "MapSetOverEvent" follows the layout; each cell's grass is still being
// planted then and ends with its own "GrassSetOverEvent". The map paces the
// planting of all its cells together (GrassPlanter), so that a large map
// spreads its rounds over more frames instead of stalling one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "level/GrassPlanter.h"
#include "platform/scene/Component.h"

class CameraBrain;
class GameObject;
class LoadingViewCtrl;

class LevelMapCtrl : public Component {
  public:
    // Makes one fresh cell (it carries a MapCellCtrl) under the given parent.
    using CellFactory = std::function<GameObject*(GameObject* parent)>;

    CellFactory cellTemplate;
    CameraBrain* mainCam = nullptr;          // the layout does not use it
    LoadingViewCtrl* loadingCtrl = nullptr;  // the layout does not use it
    float _cellW = 8.f;                      // world units per cell edge
    float _startZ = 26.f;                    // local z of row 0

    void Start() override;
    void GetMapInfo(int level_);
    void SetMap(int numW_, int numH_, const std::vector<int32_t>& levelInfo_);

    const std::vector<GameObject*>& cellList() const { return _cellList; }
    // Grass tufts standing on the cells shown now.
    int StandingTuftCount() const;
    bool planting() const { return _planter.busy(); }
    // Units of planting work a frame may do; for tests and benchmarks.
    void SetPlantingUnits(int unitsPerFrame) { _planter = GrassPlanter(unitsPerFrame); }

  private:
    GameObject* CellAt(size_t j);    // the pooled cell of grid entry j, made if new
    GameObject* TakeCell(size_t j);  // the same, shown
    void Hide(GameObject& cell);
    bool IsEntrance(size_t j, int w, float x) const;
    Routine PlantLater();

    std::vector<GameObject*> _cellList;  // entry j is always the cell of grid entry j
    GrassPlanter _planter;
    uint64_t _plantLater = 0;  // id of the running PlantLater sequence, 0 for none
};
