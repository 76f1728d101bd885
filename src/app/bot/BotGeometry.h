// Ground-plane helpers of the bot: it steers on the field's plane and never
// looks at heights.
//
//   const float d = bot_geometry::Flat(car, goal);   // world units across the ground
#pragma once

#include "platform/base/MathTypes.h"

namespace bot_geometry {

inline Vec3 Ground(const Vec3& p) {
    return Vec3(p.x, 0.f, p.z);
}

// Distance on the ground plane (x, z).
inline float Flat(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace bot_geometry
