// The two camera rigs that follow the car, "main" over the farmyard and
// "grass" over the field, and the thin boundary volume at z 23 between the
// two that switches them as the car passes.
//
//   CarCameraRigs cams = MakeCarCameraRigs(scene, nullptr, &car.root->transform());
//   bool onField = scene.cameras().liveName() == "grass";
#pragma once

class CameraCtrl;
class GameObject;
class Scene;
class Transform;
class VirtualCamera;

struct CarCameraRigs {
    VirtualCamera* mainPlane = nullptr;   // object "main"
    VirtualCamera* grassPlane = nullptr;  // object "grass"
    GameObject* boundary = nullptr;       // carries the CameraCtrl and its trigger
    CameraCtrl* ctrl = nullptr;
};

CarCameraRigs MakeCarCameraRigs(Scene& scene, GameObject* parent, Transform* car);
