// Virtual camera rigs of a scene: the live rig by priority, blended.
//
// (Filled in by the runtime kinds; the scene calls Update once per stage.)
#pragma once

class Scene;

class CameraBrain {
public:
    explicit CameraBrain(Scene& scene) : _scene(scene) {}
    void Update(float dt);

private:
    Scene& _scene;
};
