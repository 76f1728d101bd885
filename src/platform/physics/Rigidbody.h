// A rigid body without rotation: mass, gravity, drag and impulses move its
// object; it lands on the ground plane (y = 0) and on solid colliders that
// are not moving (walls, buildings, sleeping bales), slides to a stop and
// falls asleep. A sleeping body costs nothing per step.
//
//   auto* body = bale->AddComponent<Rigidbody>();
//   body->AddImpulse(0.01f * (Vec3(0, 800, 0) - steer));   // thrown, wakes up
//   body->SetEnabled(false);   // removed: no longer simulated
//   body->SetEnabled(true);    // added again: a fresh body at rest, awake
//
// The body's shape is the union of the world bounds of the solid colliders on
// its own object (a point at its position if there are none). Awake bodies do
// not collide with one another. Colliders on the body's object become moving
// colliders; while the body sleeps they wait in the spatial grid.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class PhysicsWorld;

class Rigidbody : public Component {
  public:
    Rigidbody() { MarkAsPhysicsMover(); }
    float mass() const { return _mass; }
    void SetMass(float kg);  // > 0
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool on) { _useGravity = on; }
    float drag() const { return _drag; }
    void SetDrag(float perSecond) { _drag = perSecond; }  // linear damping, 1/s
    float friction() const { return _friction; }
    void SetFriction(float mu) { _friction = mu; }  // ground and wall contact

    const Vec3& velocity() const { return _velocity; }  // world units / s
    void SetVelocity(const Vec3& v);
    void AddImpulse(const Vec3& impulse);  // mass × world units / s; wakes the body

    bool IsSleeping() const { return _sleeping; }
    void WakeUp();
    void Sleep();
    bool grounded() const { return _grounded; }  // touched a support in the last step

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class PhysicsBodySolver;

    PhysicsWorld& world() const;

    float _mass = 1.f;
    bool _useGravity = true;
    float _drag = 0.f;
    float _friction = 0.6f;
    Vec3 _velocity{0.f};
    bool _sleeping = false;
    bool _grounded = false;
    int _restSteps = 0;  // consecutive slow steps on a support
    bool _inWorld = false;
};
