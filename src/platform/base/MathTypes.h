// World math for the whole game: glm vectors and quaternions under short names.
//
// Positions are world units, angles in degrees unless a name says radians.
// Use Vec3/Quat everywhere; glm stays an implementation detail of this header.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline const Vec3 kForward{0.f, 0.f, 1.f};  // +Z, the way a model faces at rotation 0
inline const Vec3 kUp{0.f, 1.f, 0.f};
inline const Vec3 kRight{1.f, 0.f, 0.f};

// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last).
inline Quat Euler(float xDeg, float yDeg, float zDeg) {
    const Quat qy = glm::angleAxis(glm::radians(yDeg), kUp);
    const Quat qx = glm::angleAxis(glm::radians(xDeg), kRight);
    const Quat qz = glm::angleAxis(glm::radians(zDeg), kForward);
    return qy * qx * qz;
}
inline Quat Euler(const Vec3& deg) {
    return Euler(deg.x, deg.y, deg.z);
}

// Yaw in degrees (0 = +Z, 90 = +X) of the direction a rotation faces.
inline float YawDegrees(const Quat& q) {
    const Vec3 f = q * kForward;
    return glm::degrees(std::atan2(f.x, f.z));
}

// Rotation that faces `dir` with +Y up; identity for a zero direction.
inline Quat LookRotation(const Vec3& dir) {
    if (glm::dot(dir, dir) < 1e-12f) return Quat(1.f, 0.f, 0.f, 0.f);
    const Vec3 f = glm::normalize(dir);
    return glm::quatLookAtLH(f, kUp);
}

}  // namespace math
