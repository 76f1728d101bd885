// The trees and bushes round the farm and the field: on every "MapSetOverEvent"
// it plans the new map's belt (TreeBeltPlan) from the cells just laid out and
// the trolley line of the map's plan, and stands pooled tree objects on it.
//
//   auto* belt = trees->AddComponent<TreeBeltCtrl>();
//   belt->map = levelMap;                       // scene-set: the cells
//   belt->tracks = trolleyLine.tracks;          // scene-set: one spline per plan
//   belt->ground = {.farmyard = ..., .keepClear = {...}};
//   belt->treeTemplate = [&](int kind, GameObject* under) { return MakeTree(scene, under, kind); };
//
// The pools only grow: a map with fewer trees hides the rest. A tree's trunk
// may carry a static collider (the car stops there as at a building): it is
// re-placed with the tree. All trees of a kind share one model and one
// material and are drawn together.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "farmyard/TreeBeltPlan.h"
#include "platform/scene/Component.h"

class GameObject;
class LevelMapCtrl;
class Spline;

class TreeBeltCtrl : public Component {
  public:
    using TreeFactory = std::function<GameObject*(int kind, GameObject* parent)>;

    LevelMapCtrl* map = nullptr;  // scene-set
    std::vector<Spline*> tracks;  // scene-set, indexed by trolley plan
    TreeBeltInput ground;         // scene-set: farmyard, keepClear, bushesOnly
    Vec2 loadingZoneHalf{6.f};    // scene-set: the trolley's loading zone, kept clear
    TreeFactory treeTemplate;     // scene-set

    void Start() override;
    void DoMapSetOver();
    // The input of the map shown now: its cells and the track of its plan.
    TreeBeltInput InputForShownMap() const;
    // The trees standing now, of every kind.
    std::vector<GameObject*> ShownTrees() const;

  private:
    GameObject* TakeTree(int kind, size_t index);

    std::array<std::vector<GameObject*>, 3> _pools;  // by TreeSpot kind
};
