// Headless stepping of a scene for tests: whole frames of 1/60 s, as a
// headless run advances.
//
//   StepFrames(scene, 10);
//   StepSeconds(scene, 0.5);   // whole frames until half a game second has passed
#pragma once

#include "platform/scene/Scene.h"

inline void StepFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(Scene::kHeadlessFrame);
}

// Frame times are sums of 1/60 s: the slack keeps a whole number of seconds
// from taking one frame more.
inline void StepSeconds(Scene& scene, double seconds) {
    const double end = scene.time() + seconds;
    while (scene.time() + 1e-9 < end) scene.Step(Scene::kHeadlessFrame);
}
