// The load stack stays in the picture: however high the load boost lets the
// bales pile, the live camera keeps the car and the top of its stack on screen,
// below the HUD's top bar, on the farmyard and on the field alike.
#include <gtest/gtest.h>

#include "car/CameraPullCtrl.h"
#include "core/GameEvents.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/CameraMatrices.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "render/FarmFixture.h"

namespace {

// Screen point of a world point on the 1080 × 1920 picture, as fractions from the top-left.
Vec2 OnScreen(const CameraPose& pose, const Vec3& world) {
    const Mat4 vp = CameraMatrices::Projection(pose, 1080.f / 1920.f) * CameraMatrices::View(pose);
    const Vec4 clip = vp * Vec4(world, 1.f);
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f};
}

// The lowest edge of the HUD's top bar (the load bar), as a fraction from the top.
float HudBottom(FarmFixture& farm) {
    const UiRect* rect = farm.farm.hud.loadFill->gameObject().parent()->GetComponent<UiRect>();
    float lowest = -1e9f;
    for (Vec2 c : rect->CanvasCorners()) lowest = std::max(lowest, -c.y);
    return (lowest + 960.f) / 1920.f;
}

TEST(StackView, CarAndStackStayBelowTheHud) {
    FarmFixture farm;
    farm.Frames(180);
    const float hud = HudBottom(farm);
    struct Place {
        const char* name;
        Vec3 car;
    };
    for (const Place& place :
         {Place{"farmyard", {0.f, 0.f, 10.f}}, Place{"field", {0.f, 0.f, 40.f}}}) {
        farm.farm.car.root->transform().SetPosition(place.car);
        for (int bales : {0, 24, 120, 400}) {
            EventManager::DispatchEvent(CapChgEvent, bales);
            farm.Frames(240);  // the view glides to its new distance
            const CameraPose& pose = farm.scene->cameras().pose();
            const Vec3 bed = farm.farm.car.loadBed->transform().position();
            const float height = farm.farm.cameras.pull->StackHeight(bales);
            SCOPED_TRACE(std::string(place.name) + ", " + std::to_string(bales) + " bales");
            const Vec2 top = OnScreen(pose, bed + Vec3(0.f, height, 0.f));
            const Vec2 wheels = OnScreen(pose, place.car);
            EXPECT_GT(top.y, hud + 0.02f) << "the stack's top clears the HUD";
            EXPECT_LT(wheels.y, 0.9f) << "the car stays above the bottom band";
            EXPECT_GT(wheels.y, top.y);
        }
    }
}

}  // namespace
