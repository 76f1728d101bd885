// The two small helpers of the field: the decorative grass rectangle and the
// object that switches itself off out of the camera's view.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/GrassPlaneCtrl.h"
#include "level/MapCellShowCtrl.h"
#include "platform/motion/CameraBrain.h"

using namespace level_test;

namespace {

using FieldExtrasTest = LevelTest;

TEST_F(FieldExtrasTest, GrassPlaneFillsItsRectangleUnderItsOwnObject) {
    GameObject* root = scene.CreateObject("Deco");
    root->transform().SetPosition({3.f, 0.f, 1.f});  // copies keep their world places
    auto* plane = root->AddComponent<GrassPlaneCtrl>();
    plane->grassPre = [this](GameObject* parent) { return scene.CreateObject("Tuft", parent); };
    Frames(1);
    ASSERT_EQ(root->children().size(), 41u * 42u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (GameObject* c : root->children()) {
        lo = glm::min(lo, c->transform().position());
        hi = glm::max(hi, c->transform().position());
    }
    EXPECT_NEAR(lo.x, -10.f, 1e-4f);
    EXPECT_NEAR(hi.x, 10.f, 1e-4f);
    EXPECT_NEAR(lo.z, 40.f, 1e-4f);
    EXPECT_NEAR(hi.z, 60.5f, 1e-4f);
}

TEST_F(FieldExtrasTest, CellShowSwitchesOffOutOfViewAndStaysOff) {
    GameObject* seen = scene.CreateObject("Seen");
    seen->transform().SetPosition({0.f, 0.f, 10.f});  // ahead of the camera at the origin
    auto* show = seen->AddComponent<MapCellShowCtrl>();
    show->mainCam = &scene.cameras();
    Frames(2);
    EXPECT_TRUE(seen->activeSelf());
    EXPECT_EQ(show->screenRect.width, scene.cameras().screenSize().x);
    EXPECT_TRUE(show->IsInView({0.f, 0.f, 10.f}));
    EXPECT_FALSE(show->IsInView({0.f, 0.f, -10.f}));  // behind
    EXPECT_FALSE(show->IsInView({100.f, 0.f, 10.f}));

    seen->transform().SetPosition({100.f, 0.f, 10.f});
    Frames(1);
    EXPECT_FALSE(seen->activeSelf());
    EXPECT_TRUE(scene.log().Contains("不在视野内"));
    seen->transform().SetPosition({0.f, 0.f, 10.f});
    Frames(2);
    EXPECT_FALSE(seen->activeSelf());  // no frames while off
}

}  // namespace
