/*
 * Fades a building while it stands between the camera and the car. Start keeps the shared material
 * as the solid look; Update takes its goal opacity from HidesCar and eases toward it.
 */
#include "farmyard/BuildingFadeCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kFadePerSecond = 6.f;  // share of the way to the goal per second
}

void BuildingFadeCtrl::Start() {
    if (look) _solid = look->sharedMaterial();
}

bool BuildingFadeCtrl::HidesCar() const {
    if (!car) return false;
    // The segment from the camera to the car, in the building's own frame, against its box.
    const Mat4 toLocal = transform().worldToLocal();
    const Vec3 a = Vec3(toLocal * Vec4(scene().cameras().pose().position, 1.f));
    const Vec3 b = Vec3(toLocal * Vec4(car->position() + Vec3(0.f, carHeight, 0.f), 1.f));
    const Vec3 lo{-half.x, 0.f, -half.z}, hi{half.x, 2.f * half.y, half.z};
    float t0 = 0.f, t1 = 1.f;
    for (int i = 0; i < 3; ++i) {
        const float d = b[i] - a[i];
        // Parallel to this pair of faces: dividing by d would blow up, so only the start point
        // decides.
        if (std::abs(d) < 1e-6f) {
            if (a[i] < lo[i] || a[i] > hi[i]) return false;
            continue;
        }
        // Where the segment crosses the two faces: a.x -6, b.x 2 and half.x 2 give 0.5 and 1. The
        // box is hit only if all three axes' intervals overlap.
        float u = (lo[i] - a[i]) / d, v = (hi[i] - a[i]) / d;
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

void BuildingFadeCtrl::Update() {
    if (!look || !_solid) return;
    const float goal = HidesCar() ? fadedAlpha : 1.f;
    if (goal == _alpha) return;
    _alpha += (goal - _alpha) * std::min(1.f, kFadePerSecond * scene().deltaTime());
    // The snap ends the easing, so the equality test above can skip later frames.
    if (std::abs(goal - _alpha) < 0.01f) _alpha = goal;
    if (_alpha >= 1.f) {
        look->SetSharedMaterial(_solid);  // solid: back in the shared look's draw
        return;
    }
    Material& own = look->material();
    own.SetShading(Shading::Transparent);
    Vec4 c = _solid->color();
    c.w = _alpha;
    own.SetColor(c);
}
