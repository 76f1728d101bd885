/*
 * Builds a world-space box from local half extents, scaled axis by axis, and reports size changes
 * through Changed.
 */
#include "platform/physics/BoxCollider.h"

void BoxCollider::SetHalfExtents(const Vec3& local) {
    _halfExtents = local;
    Changed();
}

PhysicsShape BoxCollider::MakeShape(const Vec3& position, const Quat& rotation,
                                    const Vec3& scale) const {
    return PhysicsShape::Box(position, _halfExtents * scale, rotation);
}
