// The grass tuft template and its hay bale.
//
//   GameObject* tuft = MakeTuftPrefab(scene, grassPlane, {.grassMaterial = g1,
//                                     .hayLevMaterList = haySharedList,
//                                     .parentScale = level_scene::kGrassPlaneScale});
//
// The tuft: tag "Grass", a static trigger box on kGrassLayer, a GrassCtrl and a
// swaying grass model. Its bale, a hidden child: tag "Hay", a box collider on
// kHayLayer (a trigger while at home), a rigid body, a bale model and a HayCtrl
// whose home is the tuft itself. Sizes come out as level_scene's world sizes
// whatever the scale of the parent. A bale on the ground has a soft shade under it. The tuft's
// particle effect is never played, so the template carries none (GrassCtrl::showClip stays empty).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"

class GameObject;
class HayCtrl;
class HayPuffCtrl;
class PhysicsLayers;
class Scene;

struct TuftPrefabValues {
    MaterialRef grassMaterial;                                        // until planting colours it
    std::shared_ptr<const std::vector<MaterialRef>> hayLevMaterList;  // not empty; every bale's
    float parentScale = 1.f;  // world scale of the parent, uniform
    MaterialRef shade;        // the soft spot under a bale lying on the ground; none when empty
};

GameObject* MakeTuftPrefab(Scene& scene, GameObject* parent, const TuftPrefabValues& values);
// The bale of a tuft, hidden at home under it.
HayCtrl* MakeBalePrefab(Scene& scene, GameObject* tuft, const TuftPrefabValues& values);
// The pool of puffs where bales land (level_scene::kPuffPool bursts).
HayPuffCtrl* MakeHayPuffsPrefab(Scene& scene, GameObject* parent);
// Tufts and bales do not report to each other, nor tufts among themselves.
void SetLevelLayerRules(PhysicsLayers& layers);
