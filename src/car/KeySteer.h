// The direction the keys and the controller ask the car to drive: arrow keys,
// WASD, the d-pad and the left stick, as a joystick knob would point it
// (x right = world +X, y up = world +Z).
//
//   Vec2 dir = KeySteer::Direction(scene().keys());   // zero: no key asks to drive
//
// Opposite keys cancel; a diagonal is as long as a straight line (1). The stick
// counts past a dead zone, and only while no key is held.
#pragma once

#include "platform/base/MathTypes.h"

class KeyInput;

class KeySteer {
  public:
    static constexpr float kStickDeadZone = 0.25f;  // share of the stick's travel

    static Vec2 Direction(const KeyInput& keys);
};
