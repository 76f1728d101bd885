/*
 * Builds a single direction from two sources: held keys are tried first, and the stick is read
 * only when they add up to zero, which includes opposite keys cancelling out.
 */
#include "car/KeySteer.h"

#include "platform/input/KeyInput.h"

namespace {

float Axis(const KeyInput& keys, const char* minus, const char* altMinus, const char* padMinus,
           const char* plus, const char* altPlus, const char* padPlus) {
    auto held = [&keys](const char* a, const char* b, const char* c) {
        return keys.IsHeld(a) || keys.IsHeld(b) || keys.IsHeld(c);
    };
    return (held(plus, altPlus, padPlus) ? 1.f : 0.f) -
           (held(minus, altMinus, padMinus) ? 1.f : 0.f);
}

}  // namespace

Vec2 KeySteer::Direction(const KeyInput& keys) {
    const Vec2 pressed{Axis(keys, "A", "Left", "PadLeft", "D", "Right", "PadRight"),
                       Axis(keys, "S", "Down", "PadDown", "W", "Up", "PadUp")};
    // W with D gives (1, 1), shortened to about (0.71, 0.71); the zero check also keeps normalize
    // from dividing by zero.
    if (pressed != Vec2(0.f)) return glm::normalize(pressed);
    const Vec2 stick = keys.stick();
    const float length = glm::length(stick);
    if (length < kStickDeadZone) return Vec2(0.f);
    return length > 1.f ? stick / length : stick;
}
