// Switches its own object off once it leaves the camera's view.
//
//   show->mainCam = &scene.cameras();
//
// Each frame its world position is projected with mainCam; outside the screen
// rectangle (minimum included, maximum excluded) the object is switched off
// and, having no more frames, stays off until something switches it on.
// IsInView tells whether any world point is on screen (bounds included).
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class CameraBrain;
class VirtualCamera;

struct ScreenRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  // pixels
};

class MapCellShowCtrl : public Component {
  public:
    VirtualCamera* mainPlaneCamera = nullptr;  // not used by the behaviour
    CameraBrain* mainCam = nullptr;
    ScreenRect screenRect;  // the whole screen, set at start

    void Start() override;
    void Update() override;
    bool IsInView(const Vec3& worldPos) const;
};
