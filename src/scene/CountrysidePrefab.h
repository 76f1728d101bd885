// The land round the farm: the belt of trees and bushes along the edge of the
// farmyard and the field, the pond's bank, and the soft contact shade that
// darkens the ground under buildings, fences, trees, the trolley and bales.
//
//   MaterialRef shade = MakeContactShadeMaterial();          // one per scene: one draw
//   AddContactShade(scene, building, {5.f, 5.f}, shade);     // local units of the object
//   TreeBeltCtrl* belt = MakeTreeBeltPrefab(scene, nullptr, map, trolley.tracks, shade);
//   MakePondBank(scene, waterObject, kWaterSize);
#pragma once

#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/render/Material.h"

class GameObject;
class LevelMapCtrl;
class Scene;
class Spline;
class TreeBeltCtrl;

MaterialRef MakeContactShadeMaterial();
// A soft dark spot lying on the ground under `object`, `size` across in the object's
// local units (x, z), at `lift` local units over its base. Returns the spot's object.
GameObject* AddContactShade(Scene& scene, GameObject* object, const Vec2& size,
                            const MaterialRef& shade, float lift = 0.03f);
// One tree of TreeSpot kind `kind` with its shade, under `parent`.
GameObject* MakeTreePrefab(Scene& scene, GameObject* parent, int kind,
                           const std::vector<MaterialRef>& crowns, const MaterialRef& shade);
TreeBeltCtrl* MakeTreeBeltPrefab(Scene& scene, GameObject* parent, LevelMapCtrl* map,
                                 const std::vector<Spline*>& tracks, const MaterialRef& shade);
// The bank of earth, stones and reeds round a pond of `size` (world x, z).
GameObject* MakePondBank(Scene& scene, GameObject* water, const Vec3& size);
