#include "level/WaterCtrl.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kFlowPerSecond = -0.125f;  // texture widths per second
}

void WaterCtrl::Start() {
    timeAdd = 0.f;
}

void WaterCtrl::FixedUpdate() {
    timeAdd += Scene::kFixedStep;
    // fmod keeps the dividend's sign: 0 down towards -1, then back to 0.
    const float u = std::fmod(timeAdd * kFlowPerSecond, 1.f);
    if (waterRend) waterRend->material().SetTextureOffset("_BaseMap", Vec2(u, 0.f));
}
