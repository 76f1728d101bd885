/*
 * Keeps a body's velocity and sleep state and reports each real change between awake and asleep to
 * the physics world, only while the body is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

PhysicsWorld& Rigidbody::world() const {
    return scene().physics();
}

// Zero, negative and NaN masses are ignored, so AddImpulse never divides by zero.
void Rigidbody::SetMass(float kg) {
    if (kg > 0.f) _mass = kg;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    _velocity = v;
    // A zero velocity leaves a sleeping body asleep.
    if (glm::dot(v, v) > 0.f) WakeUp();
}

void Rigidbody::AddImpulse(const Vec3& impulse) {
    _velocity += impulse / _mass;
    WakeUp();
}

void Rigidbody::WakeUp() {
    _restSteps = 0;
    if (!_sleeping) return;
    _sleeping = false;
    if (_inWorld) world().BodyWoke(*this);
}

void Rigidbody::Sleep() {
    _velocity = Vec3(0.f);
    _restSteps = 0;
    if (_sleeping) return;
    _sleeping = true;
    if (_inWorld) world().BodySlept(*this);
}

void Rigidbody::OnEnable() {
    // Added (again): a fresh body, at rest and awake.
    _velocity = Vec3(0.f);
    _sleeping = false;
    _grounded = false;
    _restSteps = 0;
    _inWorld = true;
    world().AddBody(*this);
}

void Rigidbody::OnDisable() {
    _inWorld = false;
    world().RemoveBody(*this);
}
