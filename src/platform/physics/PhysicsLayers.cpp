/*
 * Turns the meeting of two layers on or off in the solid or the trigger matrix, writing both rows
 * so that (a, b) and (b, a) always agree.
 */
#include "platform/physics/PhysicsLayers.h"

PhysicsLayers::PhysicsLayers() {
    _collide.fill(kAll);
    _trigger.fill(kAll);
}

void PhysicsLayers::Set(std::array<uint32_t, kCount>& m, int a, int b, bool on) {
    const int i = Index(a), j = Index(b);
    if (on) {
        m[i] |= 1u << j;
        m[j] |= 1u << i;
    } else {
        m[i] &= ~(1u << j);
        m[j] &= ~(1u << i);
    }
}

void PhysicsLayers::SetCollide(int a, int b, bool on) {
    Set(_collide, a, b, on);
}
void PhysicsLayers::SetTrigger(int a, int b, bool on) {
    Set(_trigger, a, b, on);
}
