/*
 * Scales the local radius by the largest absolute axis: radius 0.5 under scale (1, -3, 2) gives a
 * sphere of 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

void SphereCollider::SetRadius(float local) {
    _radius = local;
    Changed();
}

PhysicsShape SphereCollider::MakeShape(const Vec3& position, const Quat&, const Vec3& scale) const {
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return PhysicsShape::Sphere(position, _radius * s);
}
