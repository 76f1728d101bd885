// The map root: the object that carries LevelMapCtrl and, as its children, the
// pooled cells it lays out.
//
//   LevelMapCtrl* map = MakeLevelMapPrefab(scene, nullptr, {});
//   map->GetMapInfo(-1);   // the loading screen does this at launch
#pragma once

#include "platform/base/MathTypes.h"
#include "scene/LevelMaterials.h"

class GameObject;
class LevelMapCtrl;
class Scene;

struct LevelMapValues {
    Vec3 position{0.f};  // world; cells stand at z from _startZ on
    LevelMaterials materials = MakeLevelMaterials();
};

LevelMapCtrl* MakeLevelMapPrefab(Scene& scene, GameObject* parent, const LevelMapValues& values);
