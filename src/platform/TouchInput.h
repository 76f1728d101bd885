// Touch fingers of a scene: down, held and up events in screen pixels.
//
// (Filled in by the runtime kinds; the scene calls DeliverEvents once per stage.)
#pragma once

class Scene;

class TouchInput {
public:
    explicit TouchInput(Scene& scene) : _scene(scene) {}
    void DeliverEvents();

private:
    Scene& _scene;
};
