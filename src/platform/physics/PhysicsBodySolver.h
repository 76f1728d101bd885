// One physics step of the awake rigid bodies: gravity, drag, motion, then
// contact with the ground plane and with solid colliders that stand still
// (static or asleep), resolved by the smallest push out of their world
// bounds; friction on a support; a body slow on a support for a while falls
// asleep. Used by PhysicsWorld::Step only.
#pragma once

#include <vector>

#include "platform/physics/PhysicsShape.h"

class PhysicsWorld;
class Rigidbody;

class PhysicsBodySolver {
  public:
    static constexpr float kSleepSpeed = 0.05f;  // world units / s
    static constexpr int kSleepSteps = 10;       // physics steps slow on a support

    explicit PhysicsBodySolver(PhysicsWorld& world) : _world(world) {}
    void Step(const std::vector<Rigidbody*>& bodies, float dt);

  private:
    struct Contact {
        bool supported = false;
        Vec3 blocked{0.f};  // axes (±1) along which a solid stopped the body
    };
    void Move(Rigidbody& b, float dt);
    // World bounds of the body's solid colliders relative to its position.
    bool LocalBounds(const Rigidbody& b, PhysicsBounds& out, int& layer) const;
    void PushOutOfSolids(const Rigidbody& b, int layer, const PhysicsBounds& before,
                         PhysicsBounds& box, Vec3& pos, Contact& contact);
    static void ApplyContact(Rigidbody& b, const Contact& contact, float gravity, float dt);

    PhysicsWorld& _world;
};
