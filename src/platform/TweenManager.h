// Tweens of a scene: move, rotate, jump and scale over time.
//
// (Filled in by the runtime kinds; the scene calls Update once per stage.)
#pragma once

class Scene;

class TweenManager {
public:
    explicit TweenManager(Scene& scene) : _scene(scene) {}
    void Update(float dt);

private:
    Scene& _scene;
};
