// World-space shapes of the trigger physics and the exact tests between them.
//
// A collider turns its transform into a PhysicsShape once per physics step
// (moving colliders) or once per placement (static ones); the broad phase
// works on PhysicsBounds, the narrow phase on the shapes:
//
//   PhysicsShape saw = PhysicsShape::Box(pos, {0.3f, 0.3f, 0.3f}, rot);
//   PhysicsShape tuft = PhysicsShape::Box(tuftPos, Vec3(0.175f));
//   if (Overlaps(saw, tuft)) ...   // touching counts as overlap
//
// Boxes are oriented (separating-axis test), with a fast path for boxes that
// share their axes. Everything is in world units.
#pragma once

#include "platform/base/MathTypes.h"

// Axis-aligned world bounds.
struct PhysicsBounds {
    Vec3 min{0.f};
    Vec3 max{0.f};

    bool Overlaps(const PhysicsBounds& o) const {
        // Across the ground first: on a field most bounds share their heights.
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z &&
               min.y <= o.max.y && o.min.y <= max.y;
    }
};

enum class ShapeKind : uint8_t { Box, Sphere };

struct PhysicsShape {
    ShapeKind kind = ShapeKind::Box;
    bool axisAligned = true;  // rotation is the identity (boxes only)
    Vec3 center{0.f};         // world
    Vec3 halfExtents{0.5f};   // world units, boxes
    float radius = 0.5f;      // world units, spheres
    Quat rotation{1.f, 0.f, 0.f, 0.f};

    static PhysicsShape Box(const Vec3& center, const Vec3& halfExtents,
                            const Quat& rotation = Quat(1.f, 0.f, 0.f, 0.f));
    static PhysicsShape Sphere(const Vec3& center, float radius);

    PhysicsBounds Bounds() const;
    Vec3 Reach() const;  // half size of the bounds
    // The point of the shape (surface or inside) closest to `p`.
    Vec3 ClosestPoint(const Vec3& p) const;
};

bool Overlaps(const PhysicsShape& a, const PhysicsShape& b);

// q × v for a unit quaternion; the identity leaves v exactly as it is.
inline Vec3 RotateVector(const Quat& q, const Vec3& v) {
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f) return v;
    const Vec3 u(q.x, q.y, q.z);
    const Vec3 t = 2.f * glm::cross(u, v);
    return v + q.w * t + glm::cross(u, t);
}

// Closest points between the segment [p0, p1] and a shape: returns the point
// on the segment; `onShape` receives the matching point of the shape.
Vec3 ClosestOnSegment(const Vec3& p0, const Vec3& p1, const PhysicsShape& shape, Vec3& onShape);
