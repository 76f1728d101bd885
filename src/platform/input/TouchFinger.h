// One finger on the screen, as the touch listeners see it during a frame.
//
//   touch.OnFingerSet(this, [this](const Finger& f) { _delta += f.ScaledDelta(); });
//
// Screen positions are pixels with the origin at the bottom-left corner and y
// up (the window and the automation runner hand in top-left pixels; TouchInput
// flips them). The scaled delta is in reference-screen units (1080×1920), so a
// drag means the same distance on every screen size.
#pragma once

#include "platform/base/MathTypes.h"

struct Finger {
    int index = 0;                  // 0 is the mouse in window mode
    Vec2 startScreenPosition{0.f};  // pixels, where it went down
    Vec2 screenPosition{0.f};       // pixels, this frame
    Vec2 lastScreenPosition{0.f};   // pixels, the frame before (the down spot on its first frame)
    bool isDown = false;            // went down this frame
    bool isUp = false;              // goes up this frame (its last event)
    int age = 0;                    // frames since it went down, 0 on its first frame
    float unitsPerPixel = 1.f;      // reference units per screen pixel

    Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }  // pixels
    Vec2 ScaledDelta() const { return ScreenDelta() * unitsPerPixel; }        // reference units
};
