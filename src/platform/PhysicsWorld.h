// Trigger physics of a scene: colliders, rigid bodies, character controllers.
//
// (Filled in by the runtime kinds; the scene calls Step once per stage.)
#pragma once

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : _scene(scene) {}
    void Step(float dt);

private:
    Scene& _scene;
};
