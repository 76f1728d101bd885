/*
 * Moves an upright capsule in small steps and pushes it out of solids after each one. Move splits
 * the displacement, Resolve gathers nearby colliders and the ground, and PushOut corrects the
 * position against one shape. A push runs along the contact normal only, so motion along the
 * surface is kept and the capsule slides.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr int kMaxSubSteps = 1024;  // a longer move takes steps above half a radius
constexpr int kResolveRounds = 4;   // push-outs per sub-step
constexpr float kSkin = 0.01f;      // world units: this close to the ground counts as on it
// The y of a unit normal is the cosine of the slope, so ground up to about 45 degrees counts as
// floor.
constexpr float kFloorNormalY = 0.7f;

// The shortest way out of a shape for a point inside it, as a direction and a depth.
float ExitOf(const PhysicsShape& s, const Vec3& p, Vec3& normal) {
    if (s.kind == ShapeKind::Sphere) {
        const Vec3 d = p - s.center;
        const float len = std::sqrt(glm::dot(d, d));
        // At the very centre there is no direction to divide out, so up is taken.
        normal = len > 1e-6f ? d / len : math::kUp;
        return s.radius - len;
    }
    // In the box's own axes the nearest face is the one with least room: half extents (1, 2, 3)
    // and local (0.8, 0, 0) leave 0.2, 2 and 3, so the way out is +x by 0.2.
    const Vec3 local = glm::conjugate(s.rotation) * (p - s.center);
    int axis = 0;
    float best = s.halfExtents.x - std::abs(local.x);
    for (int i = 1; i < 3; ++i) {
        const float room = s.halfExtents[i] - std::abs(local[i]);
        if (room < best) {
            best = room;
            axis = i;
        }
    }
    Vec3 n(0.f);
    n[axis] = local[axis] < 0.f ? -1.f : 1.f;
    normal = s.rotation * n;
    return best;
}

CollisionFlags FlagOf(const Vec3& normal) {
    if (normal.y > kFloorNormalY) return CollisionFlags::Below;
    if (normal.y < -kFloorNormalY) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

void CharacterController::OnEnable() {
    scene().physics().PromoteBelow(gameObject());
}

CharacterController::Capsule CharacterController::CapsuleAt(const Vec3& position) const {
    const Vec3 mid = position + _center;
    // A height under two radii gives 0, and the capsule becomes a sphere.
    const float half = std::max(_height * 0.5f - _radius, 0.f);
    return {mid - Vec3(0.f, half, 0.f), mid + Vec3(0.f, half, 0.f), _radius};
}

bool CharacterController::IsOwn(const Collider& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o == &gameObject()) return true;
    return false;
}

CollisionFlags CharacterController::Move(const Vec3& displacement) {
    scene().physics().Flush();
    Vec3 pos = transform().position();
    const Vec3 start = pos;
    const float length = std::sqrt(glm::dot(displacement, displacement));
    const float stride = std::max(_radius * 0.5f, 1e-4f);
    // Radius 0.5 gives a stride of 0.25, so a move of 1.1 takes 5 steps of 0.22. A zero move still
    // takes one, which refreshes the ground contact.
    const int steps = std::clamp(static_cast<int>(std::ceil(length / stride)), 1, kMaxSubSteps);
    const Vec3 part = displacement / static_cast<float>(steps);
    CollisionFlags flags = CollisionFlags::None;
    for (int i = 0; i < steps; ++i) {
        pos += part;
        flags = flags | Resolve(pos);
    }
    if (pos != start) transform().SetPosition(pos);
    const float dt = scene().deltaTime();
    // Measured from the corrected path, so a blocked move shows up as lower speed.
    _velocity = dt > 0.f ? (pos - start) / dt : Vec3(0.f);
    _flags = flags;
    return flags;
}

CollisionFlags CharacterController::Resolve(Vec3& position) {
    PhysicsWorld& world = scene().physics();
    const uint32_t mask = world.layers().CollideMask(_layer);
    CollisionFlags flags = CollisionFlags::None;
    for (int round = 0; round < kResolveRounds; ++round) {
        const Capsule cap = CapsuleAt(position);
        const PhysicsBounds area{glm::min(cap.a, cap.b) - Vec3(cap.r),
                                 glm::max(cap.a, cap.b) + Vec3(cap.r)};
        bool pushed = false;
        world.ForEachNear(area, mask, [&](Collider& c) {
            if (c.isTrigger() || IsOwn(c)) return;
            if (PushOut(c, position, flags)) pushed = true;
        });
        const float bottom = position.y + _center.y - _height * 0.5f;
        if (bottom < world.groundHeight()) position.y += world.groundHeight() - bottom;
        // Tests the bottom from before the lift, so a capsule just raised to the ground counts as
        // grounded too.
        if (bottom <= world.groundHeight() + kSkin) flags = flags | CollisionFlags::Below;
        // A push may have led into a neighbour, so another round follows unless nothing was
        // pushed.
        if (!pushed) break;
    }
    return flags;
}

bool CharacterController::PushOut(const Collider& other, Vec3& position,
                                  CollisionFlags& flags) const {
    // Rebuilt on each call, as an earlier push in the same round may have moved the position.
    const Capsule cap = CapsuleAt(position);
    Vec3 onShape;
    const Vec3 seg = ClosestOnSegment(cap.a, cap.b, other.shape(), onShape);
    const Vec3 d = seg - onShape;
    const float dist2 = glm::dot(d, d);
    if (dist2 >= cap.r * cap.r) return false;
    Vec3 normal;
    float depth;
    if (dist2 > 1e-10f) {
        const float dist = std::sqrt(dist2);
        normal = d / dist;
        depth = cap.r - dist;
    } else {
        // The capsule's axis touches or enters the shape, so d gives no usable direction. The axis
        // leaves by the shortest way, plus one radius for the surface: 0.2 deep with radius 0.5
        // moves 0.7.
        depth = ExitOf(other.shape(), seg, normal) + cap.r;
    }
    position += normal * depth;
    flags = flags | FlagOf(normal);
    return true;
}
