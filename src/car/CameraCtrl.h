// Chooses the camera rig: the main-plane rig in the farmyard, the grass-field
// rig on the field. Sits on a thin trigger volume across the way between the
// two; the car leaving it on the low-z side (z < 23) gets the main-plane rig.
//
//   cam->grassPlaneCamera = grassRig; cam->mainPlaneCamera = mainRig;
//   EventManager::DispatchEvent(CameraChgEvent, true);   // back to the main plane
//
// The live rig has priority 50, the other 30.
#pragma once

#include "platform/scene/Component.h"

class VirtualCamera;

class CameraCtrl : public Component {
  public:
    static constexpr int kLivePriority = 50;
    static constexpr int kIdlePriority = 30;

    VirtualCamera* grassPlaneCamera = nullptr;
    VirtualCamera* mainPlaneCamera = nullptr;

    void Start() override;
    void OnTriggerExit(Collider& other) override;
    void DoCameraChg(bool isMainPlane_);

  private:
    float _judgeZ = 23.f;  // world z between the farmyard and the field
};
