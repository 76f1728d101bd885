/*
 * The physics step accepts a time step and changes nothing.
 */
#include "platform/PhysicsWorld.h"

void PhysicsWorld::Step(float) {}
