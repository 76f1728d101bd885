// Every view of the farm drawn offscreen: opening one changes the picture
// (the panel and its Chinese texts are on it). With HAYFIELD_SHOTS_DIR set the
// pictures are kept as PNG (the docs/ screenshots are made this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/GameEvents.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "render/FarmFixture.h"
#include "render/OffscreenWindow.h"

namespace {

int ChangedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) >
             60;
    return n;
}

TEST(FarmViews, EachViewOpensOnThePicture) {
    GameWindow& w = OffscreenWindow();
    w.Resize(ShotSize());
    std::vector<uint8_t> yard;
    {
        FarmFixture farm;
        farm.Frames(180);
        farm.farm.car.root->transform().SetPosition({5.f, 0.f, 8.f});  // in the farmyard
        farm.Frames(90);  // the camera rig settles on the farmyard
        w.Render(*farm.scene);
        yard = w.ReadPixels();
        Keep("farmyard.png");
    }

    struct View {
        const char* openEvent;
        const char* shot;
    };
    const View views[] = {{"UpSkillLevelShowEvent", "upgrade-panel.png"},
                          {"ShopShowEvent", "skin-shop.png"},
                          {"MapShowEvent", "map-view.png"},
                          {"OpenBoxViewEvent", "reward-box.png"}};
    const int quarter = w.size().x * w.size().y / 4;
    for (const View& v : views) {
        FarmFixture one;  // a fresh farm for each view
        one.farm.car.root->transform().SetPosition({5.f, 0.f, 8.f});
        one.Frames(180);
        EventManager::DispatchEvent(v.openEvent);
        one.Frames(30);  // opening animations
        w.Render(*one.scene);
        EXPECT_GT(ChangedPixels(yard, w.ReadPixels()), quarter) << v.openEvent;
        Keep(v.shot);
    }
}

TEST(FarmViews, FieldMidHarvestWithBalesInTheAir) {
    FarmFixture farm;
    GameWindow& w = OffscreenWindow();
    w.Resize(ShotSize());
    farm.Frames(180);
    farm.farm.car.root->transform().SetPosition({-8.f, 0.f, 24.f});
    farm.Frames(2);
    TouchInput& touch = farm.scene->touch();
    const Vec2 centre = touch.screenSize() * 0.5f;
    touch.FingerDown(0, centre);
    farm.Frames(1);
    touch.FingerMove(0, centre + Vec2(touch.screenSize().x * 0.1f, -touch.screenSize().y * 0.2f));
    farm.Frames(150);  // driving up into the field, cutting as it goes
    w.Render(*farm.scene);
    Keep("field-harvest.png");
    touch.FingerUp(0);
    const auto px = w.ReadPixels();
    int hay = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        hay += px[i] > 170 && px[i + 1] > 130 && px[i + 2] < 120 && px[i] > px[i + 2] + 80;
    EXPECT_GT(hay, 50) << "hay bales thrown by the cut grass are on the picture";
}

}  // namespace
