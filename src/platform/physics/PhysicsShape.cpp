/*
 * Builds boxes and spheres and answers overlap, bounds and closest-point questions about them. Box
 * settles axisAligned once, and the later tests choose between a plain per-axis path and a rotated
 * one by that flag. Overlaps sends box pairs to BoxBox; a pair with a sphere needs only the
 * closest point of the other shape, so ClosestPoint serves both SphereShape and ClosestOnSegment.
 */
#include "platform/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAxisEpsilon = 1e-6f;  // unit-quaternion slack still counted as "no rotation"

// w is not tested, since q and -q are the same turn: for a unit quaternion, x, y and z near zero
// mean w near 1 or -1.
bool IsIdentity(const Quat& q) {
    return std::abs(q.x) < kAxisEpsilon && std::abs(q.y) < kAxisEpsilon &&
           std::abs(q.z) < kAxisEpsilon;
}

// Turned by quarter turns only (a car heading along x or z): the same box with
// its sides swapped and no rotation, so the fast tests apply.
void FoldQuarterTurns(PhysicsShape& s) {
    const Quat& q = s.rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Rows of the rotation matrix: world axis i gets |m[i][j]| of local side j.
    const float m[3][3] = {{1.f - 2.f * (yy + zz), 2.f * (xy - wz), 2.f * (xz + wy)},
                           {2.f * (xy + wz), 1.f - 2.f * (xx + zz), 2.f * (yz - wx)},
                           {2.f * (xz - wy), 2.f * (yz + wx), 1.f - 2.f * (xx + yy)}};
    const float he[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    float reach[3];
    for (int i = 0; i < 3; ++i) {
        int side = -1;
        for (int j = 0; j < 3; ++j) {
            // A quarter turn has one entry of size 1 in each row and zeros elsewhere. Anything
            // between returns before `s` is written, so a box at another angle stays as it was.
            const float a = std::abs(m[i][j]);
            if (a > 1.f - kAxisEpsilon)
                side = j;
            else if (a > kAxisEpsilon)
                return;
        }
        if (side < 0) return;
        // Half sides (1, 0.5, 2) turned 90° about y become (2, 0.5, 1). The sign of the entry is
        // dropped because a box is symmetric about its center.
        reach[i] = he[side];
    }
    s.halfExtents = Vec3(reach[0], reach[1], reach[2]);
    s.rotation = Quat(1.f, 0.f, 0.f, 0.f);
    s.axisAligned = true;
}

// Axes of a box as the columns of its rotation.
glm::mat3 AxesOf(const PhysicsShape& s) {
    return s.axisAligned ? glm::mat3(1.f) : glm::mat3_cast(s.rotation);
}

bool BoxBox(const PhysicsShape& a, const PhysicsShape& b) {
    const Vec3 d = b.center - a.center;
    if (a.axisAligned && b.axisAligned) {
        const Vec3 reach = a.halfExtents + b.halfExtents;
        return std::abs(d.x) <= reach.x && std::abs(d.y) <= reach.y && std::abs(d.z) <= reach.z;
    }
    // Separating axes: 3 + 3 face normals and 9 edge crosses.
    const glm::mat3 A = AxesOf(a), B = AxesOf(b);
    glm::mat3 R, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A[i], B[j]);
            // Nearly parallel edges give a cross axis close to zero length, on which rounding
            // could fake a gap; the padding guards against that.
            absR[i][j] = std::abs(R[i][j]) + kAxisEpsilon;
        }
    const Vec3 t(glm::dot(d, A[0]), glm::dot(d, A[1]), glm::dot(d, A[2]));
    const Vec3& ea = a.halfExtents;
    const Vec3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    // The axis is A[i] × B[j], not normalized: both sides of the comparison scale with its length
    // alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

// A center inside the other shape is its own closest point, so the distance is 0 and the test
// holds.
bool SphereShape(const PhysicsShape& sphere, const PhysicsShape& other) {
    const Vec3 p = other.ClosestPoint(sphere.center);
    const Vec3 d = p - sphere.center;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

Vec3 ClosestOnSegmentToPoint(const Vec3& p0, const Vec3& p1, const Vec3& q) {
    const Vec3 s = p1 - p0;
    const float len2 = glm::dot(s, s);
    // A segment shorter than 1e-6 counts as a point, which keeps the division below away from
    // zero.
    if (len2 < 1e-12f) return p0;
    const float t = std::clamp(glm::dot(q - p0, s) / len2, 0.f, 1.f);
    return p0 + s * t;
}

}  // namespace

PhysicsShape PhysicsShape::Box(const Vec3& center, const Vec3& halfExtents, const Quat& rotation) {
    PhysicsShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    // A negative half size would turn the reach sums and the clamp limits inside out.
    s.halfExtents = glm::abs(halfExtents);
    s.rotation = rotation;
    s.axisAligned = IsIdentity(rotation);
    if (!s.axisAligned) FoldQuarterTurns(s);
    return s;
}

PhysicsShape PhysicsShape::Sphere(const Vec3& center, float radius) {
    PhysicsShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    s.halfExtents = Vec3(s.radius);
    return s;
}

Vec3 PhysicsShape::Reach() const {
    if (kind == ShapeKind::Sphere || axisAligned) return halfExtents;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Each side adds its share whatever its sign: half sides of 1 turned 45° about y reach 0.707 +
    // 0.707 = 1.414 on x and z.
    return glm::abs(m[0]) * halfExtents.x + glm::abs(m[1]) * halfExtents.y +
           glm::abs(m[2]) * halfExtents.z;
}

PhysicsBounds PhysicsShape::Bounds() const {
    const Vec3 reach = Reach();
    return {center - reach, center + reach};
}

Vec3 PhysicsShape::ClosestPoint(const Vec3& p) const {
    if (kind == ShapeKind::Sphere) {
        const Vec3 d = p - center;
        const float len2 = glm::dot(d, d);
        if (len2 <= radius * radius) return p;
        return center + d * (radius / std::sqrt(len2));
    }
    if (axisAligned) return glm::clamp(p, center - halfExtents, center + halfExtents);
    // The point is clamped in the box's own frame, then turned back. The conjugate is the inverse
    // only for a unit quaternion.
    const Quat inv = glm::conjugate(rotation);
    const Vec3 local = glm::clamp(inv * (p - center), -halfExtents, halfExtents);
    return center + rotation * local;
}

// A sphere on either side takes the sphere path, so BoxBox meets boxes only.
bool Overlaps(const PhysicsShape& a, const PhysicsShape& b) {
    if (a.kind == ShapeKind::Sphere) return SphereShape(a, b);
    if (b.kind == ShapeKind::Sphere) return SphereShape(b, a);
    return BoxBox(a, b);
}

Vec3 ClosestOnSegment(const Vec3& p0, const Vec3& p1, const PhysicsShape& shape, Vec3& onShape) {
    // Alternating projection between two convex sets: exact in two rounds for
    // an upright segment against a box turned about y, close enough otherwise.
    constexpr int kRounds = 4;
    Vec3 seg = ClosestOnSegmentToPoint(p0, p1, shape.center);
    for (int i = 0; i < kRounds; ++i) {
        onShape = shape.ClosestPoint(seg);
        const Vec3 next = ClosestOnSegmentToPoint(p0, p1, onShape);
        if (glm::dot(next - seg, next - seg) < 1e-12f) break;
        seg = next;
    }
    // The last round may have moved `seg` after `onShape` was found; this makes the two match
    // again.
    onShape = shape.ClosestPoint(seg);
    return seg;
}
