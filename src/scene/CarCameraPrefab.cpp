/*
 * Creates two virtual cameras that follow and look at the same car, and a trigger box that carries
 * the components working on them. The rigs are made first because CameraCtrl and CameraPullCtrl
 * are handed their pointers.
 */
#include "scene/CarCameraPrefab.h"

#include "car/CameraCtrl.h"
#include "car/CameraPullCtrl.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CarSceneValues.h"

using namespace car_scene;

namespace {
// Follow and look-at share the car as their target; only the offsets and the priority tell one rig
// from the other.
VirtualCamera* MakeRig(Scene& scene, GameObject* parent, const char* name, Transform* car,
                       const Vec3& offset, const Vec3& lookAhead, int priority) {
    auto* rig = scene.CreateObject(name, parent)->AddComponent<VirtualCamera>();
    rig->SetFollow(car, offset);
    rig->SetLookAt(car, lookAhead);
    rig->SetPriority(priority);
    return rig;
}
}  // namespace

CarCameraRigs MakeCarCameraRigs(Scene& scene, GameObject* parent, Transform* car) {
    CarCameraRigs rigs;
    rigs.mainPlane =
        MakeRig(scene, parent, "main", car, kMainCamOffset, kMainCamLookAhead, kMainStartPriority);
    // The zero look-ahead aims this rig at the car itself, while the main rig aims at a point
    // offset from it.
    rigs.grassPlane =
        MakeRig(scene, parent, "grass", car, kGrassCamOffset, Vec3(0.f), kGrassStartPriority);
    rigs.boundary = scene.CreateObject("CameraBoundary", parent);
    // Raising the box by its half height puts its underside at y 0.
    rigs.boundary->transform().SetPosition({0.f, kBoundaryHalf.y, kBoundaryZ});
    rigs.boundary->AddComponent<BoxCollider>(kBoundaryHalf)->SetIsTrigger(true);
    rigs.ctrl = rigs.boundary->AddComponent<CameraCtrl>();
    rigs.ctrl->mainPlaneCamera = rigs.mainPlane;
    rigs.ctrl->grassPlaneCamera = rigs.grassPlane;
    rigs.pull = rigs.boundary->AddComponent<CameraPullCtrl>();
    rigs.pull->rigs = {rigs.mainPlane, rigs.grassPlane};
    return rigs;
}
