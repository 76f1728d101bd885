// What a cut tuft asks the blade that cut it: the car's steering vector, so
// that the thrown bale flies a little against the way the car is steering.
//
//   if (auto* src = other.gameObject().GetComponent<IMovePosSource>())
//       Vec3 v = src->GetMovePos();   // joystick drag on the ground plane, y = 0
//
// The saw implements it; tests use a small stand-in.
#pragma once

#include "platform/base/MathTypes.h"

class IMovePosSource {
  public:
    virtual ~IMovePosSource() = default;
    // The joystick drag on the ground plane (x and z, y is 0); zero while the finger is up.
    virtual Vec3 GetMovePos() const = 0;
};
