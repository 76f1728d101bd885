// The harvester car: root with the character controller and the driving, the
// visible model (one body per skin, saw sets per saw-count level with one mesh
// per prongs level, wheel sets per car-speed level, the load bed, the exhaust),
// the pickup sphere and the trigger that meets the farmyard zones.
//
//   JoyStickCtrl* joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, hud));
//   CarParts car = MakeCarPrefab(scene, nullptr, {.joyStick = joy});
//   car.touch->...   // the load holder, also the zone handler of the farmyard
//
// The root is tagged "Car" and so is the zone trigger (the collider that the
// zones, the buff pickups and the camera boundary see); blades are "Knife".
// The root is never rotated: the model carries the heading. Making a car also
// sets its layer rules in the scene's physics (SetCarLayerRules).
#pragma once

#include "platform/base/MathTypes.h"
#include "scene/CarSceneValues.h"

class BuildingTouchCtrl;
class CharacterController;
class CollectCtrl;
class CollectRecCtrl;
class GameObject;
class JoyStickCtrl;
class MoveCtrl;
class PhysicsLayers;
class SawLevelCtrl;
class Scene;
class SkinCtrl;
class SphereCollider;
class WheelLevelCtrl;

struct CarPrefabValues {
    Vec3 position = car_scene::kCarStart;  // world
    JoyStickCtrl* joyStick = nullptr;      // may be set later on `move`
};

struct CarParts {
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    GameObject* loadBed = nullptr;
    GameObject* zone = nullptr;
    GameObject* pickup = nullptr;
    MoveCtrl* move = nullptr;
    CharacterController* character = nullptr;
    BuildingTouchCtrl* touch = nullptr;
    CollectCtrl* collect = nullptr;
    CollectRecCtrl* collectRec = nullptr;
    SphereCollider* pickupSphere = nullptr;
    SawLevelCtrl* saws = nullptr;
    WheelLevelCtrl* wheels = nullptr;
    SkinCtrl* skin = nullptr;
};

CarParts MakeCarPrefab(Scene& scene, GameObject* parent, const CarPrefabValues& values);
// The car's look alone, as it stands at the start with skin `skin`: body, wheels, the
// first saw set with its header, the shade under it; no game components (the shop's
// picture of a skin is taken of this).
GameObject* MakeCarLook(Scene& scene, GameObject* parent, int skin);
// Blades meet only grass, the pickup only hay; bales do not block the car and
// the car's zone trigger does not hear the field's tufts and bales.
void SetCarLayerRules(PhysicsLayers& layers);
