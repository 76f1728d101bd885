/*
 * Carries each awake body through one step as a single axis-aligned box that slides without
 * turning. Gravity and drag settle the velocity, then the travel is cut into parts, and after each
 * part the box is lifted onto the ground plane and pushed out of solids that stand still. One
 * Contact gathers what stopped the body over all parts; it changes the velocity, the grounded flag
 * and the sleep count once the final position is written.
 */
#include "platform/physics/PhysicsBodySolver.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace {
// A push out of one solid can drive the box into another, so the search repeats until a round
// pushes nothing or the rounds run out.
constexpr int kContactRounds = 4;    // pushes out of overlapping solids per step
constexpr int kMaxParts = 16;        // sub-steps of a fast body
constexpr float kMinStride = 0.01f;  // world units
}  // namespace

void PhysicsBodySolver::Step(const std::vector<Rigidbody*>& bodies, float dt) {
    // A body falling asleep leaves the list: walk a copy.
    const std::vector<Rigidbody*> awake = bodies;
    for (Rigidbody* b : awake)
        if (!b->IsSleeping()) Move(*b, dt);
}

bool PhysicsBodySolver::LocalBounds(const Rigidbody& b, PhysicsBounds& out, int& layer) const {
    const Vec3 at = b.transform().position();
    bool any = false;
    for (const auto& comp : b.gameObject().components()) {
        const auto* c = dynamic_cast<const Collider*>(comp);
        if (!c || c->isTrigger() || !c->isActiveAndEnabled()) continue;
        const PhysicsBounds w = c->WorldShape().Bounds();
        if (!any) {
            out = w;
            // The first solid collider gives the layer for the whole body.
            layer = c->layer();
        } else {
            out.min = glm::min(out.min, w.min);
            out.max = glm::max(out.max, w.max);
        }
        any = true;
    }
    if (any) {
        // Kept relative, so that Move can shift the box along with pos without reading the
        // colliders again.
        out.min -= at;
        out.max -= at;
    }
    return any;
}

void PhysicsBodySolver::Move(Rigidbody& b, float dt) {
    Vec3& v = b._velocity;
    if (b._useGravity) v += _world.gravity() * dt;
    // Dividing keeps the factor between 0 and 1 for a drag of zero or more, so drag cannot reverse
    // the motion: drag 2 with dt 0.5 halves the velocity.
    v *= 1.f / (1.f + b._drag * dt);
    PhysicsBounds local{Vec3(0.f), Vec3(0.f)};
    int layer = 0;
    const bool solid = LocalBounds(b, local, layer);
    // Steps of at most half the body's thinnest side, so it cannot skip through a wall.
    const Vec3 travel = v * dt;
    const Vec3 half = (local.max - local.min) * 0.5f;
    const float stride = std::max(std::min({half.x, half.y, half.z}), kMinStride);
    const float length = std::sqrt(glm::dot(travel, travel));
    // With a stride of 0.2, a travel of 0.5 gives ceil(2.5) = 3 parts; a body at rest still gets
    // one, so its contacts are found anew.
    const int parts =
        solid ? std::clamp(static_cast<int>(std::ceil(length / stride)), 1, kMaxParts) : 1;
    Vec3 pos = b.transform().position();
    Contact contact;
    for (int i = 0; i < parts; ++i) {
        const PhysicsBounds before{local.min + pos, local.max + pos};
        pos += travel / static_cast<float>(parts);
        PhysicsBounds box{local.min + pos, local.max + pos};
        // Without solid colliders the box is a point, so the position itself is held at ground
        // height.
        if (box.min.y < _world.groundHeight()) {
            const float up = _world.groundHeight() - box.min.y;
            pos.y += up;
            box.min.y += up;
            box.max.y += up;
            contact.supported = true;
            contact.blocked.y = -1.f;
        }
        if (solid) PushOutOfSolids(b, layer, before, box, pos, contact);
    }
    b.transform().SetPosition(pos);
    ApplyContact(b, contact, std::abs(_world.gravity().y), dt);
}

void PhysicsBodySolver::PushOutOfSolids(const Rigidbody& b, int layer, const PhysicsBounds& before,
                                        PhysicsBounds& box, Vec3& pos, Contact& contact) {
    const uint32_t mask = _world.layers().CollideMask(layer);
    for (int round = 0; round < kContactRounds; ++round) {
        bool pushed = false;
        _world.ForEachNear(box, mask, [&](Collider& c) {
            if (c.isTrigger() || c.isMoving() || &c.gameObject() == &b.gameObject()) return;
            const PhysicsBounds& o = c.bounds();
            if (!box.Overlaps(o)) return;
            // Back out the way it came in: along an axis on which it was clear
            // of the other before this move, the shallowest such; any axis if none.
            int axis = -1;
            float best = 0.f, sign = 1.f;
            for (int pass = 0; pass < 2 && axis < 0; ++pass) {
                for (int i = 0; i < 3; ++i) {
                    const bool wasClear = before.max[i] <= o.min[i] || before.min[i] >= o.max[i];
                    // A box bottom going from 1.05 to 0.9 over a top at 1 was clear on y and is
                    // pushed up 0.1; x, overlapped already before, is passed over even if its
                    // depth is only 0.02.
                    if (pass == 0 && !wasClear) continue;
                    const float up = o.max[i] - box.min[i];
                    const float down = box.max[i] - o.min[i];
                    const bool goUp = pass == 0 ? before.min[i] >= o.max[i] : up < down;
                    const float depth = goUp ? up : down;
                    if (axis < 0 || depth < best) {
                        best = depth;
                        axis = i;
                        sign = goUp ? 1.f : -1.f;
                    }
                }
            }
            pos[axis] += sign * best;
            box.min[axis] += sign * best;
            box.max[axis] += sign * best;
            // Points at the obstacle, against the push: ApplyContact relies on this sign.
            contact.blocked[axis] = -sign;
            if (axis == 1 && sign > 0.f) contact.supported = true;
            pushed = true;
        });
        if (!pushed) break;
    }
}

void PhysicsBodySolver::ApplyContact(Rigidbody& b, const Contact& contact, float gravity,
                                     float dt) {
    Vec3& v = b._velocity;
    for (int i = 0; i < 3; ++i) {
        // Stop motion into a support or wall; leave motion away from it.
        if (contact.blocked[i] != 0.f && v[i] * contact.blocked[i] > 0.f) v[i] = 0.f;
    }
    b._grounded = contact.supported;
    if (contact.supported) {
        const float slide = std::sqrt(v.x * v.x + v.z * v.z);
        const float loss = b._friction * gravity * dt;
        // Friction 0.5, gravity 10 and dt 0.02 take off 0.1, so a slide of 0.4 keeps 0.75 of
        // itself. A slide no faster than the loss stops, which also avoids dividing by zero.
        const float keep = slide > loss ? (slide - loss) / slide : 0.f;
        v.x *= keep;
        v.z *= keep;
    }
    // Measured after the blocked axes are cleared, or the speed gravity adds each step could keep
    // a resting body awake.
    const bool slow = glm::dot(v, v) < kSleepSpeed * kSleepSpeed;
    b._restSteps = contact.supported && slow ? b._restSteps + 1 : 0;
    if (b._restSteps >= kSleepSteps) b.Sleep();
}
