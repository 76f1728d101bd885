// The two camera rigs that follow the car, "main" over the farmyard and
// "grass" over the field, and the thin boundary volume at z 23 between the
// two that switches them as the car passes; both rigs pull back as the load
// stack grows (set pull->layout to the load bed's).
//
//   CarCameraRigs cams = MakeCarCameraRigs(scene, nullptr, &car.root->transform());
//   bool onField = scene.cameras().liveName() == "grass";
#pragma once

class CameraCtrl;
class CameraPullCtrl;
class GameObject;
class Scene;
class Transform;
class VirtualCamera;

struct CarCameraRigs {
    VirtualCamera* mainPlane = nullptr;   // object "main"
    VirtualCamera* grassPlane = nullptr;  // object "grass"
    GameObject* boundary = nullptr;       // carries the CameraCtrl and its trigger
    CameraCtrl* ctrl = nullptr;
    CameraPullCtrl* pull = nullptr;  // on the boundary too: both rigs back off as the stack grows
};

CarCameraRigs MakeCarCameraRigs(Scene& scene, GameObject* parent, Transform* car);
