// The floating joystick on its own: placed under the finger, the knob clamped
// to the rim while the drag itself is not, hidden at scene start and finger-up.
#include <gtest/gtest.h>

#include "car/JoyStickCtrl.h"
#include "level/HayStackLayout.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CarJoyStickPrefab.h"

namespace {

class JoyStickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
        // What the car does at a finger-down while driving is allowed.
        scene.touch().OnFingerDown(nullptr, [this](const Finger& f) {
            if (placeOnDown) joy->OnFingerDown(f);
        });
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Scene::kHeadlessFrame);
    }
    Scene scene;
    JoyStickCtrl* joy = nullptr;
    bool placeOnDown = true;
};

TEST_F(JoyStickTest, HiddenAtStartThenPlacedUnderTheFinger) {
    EXPECT_FALSE(joy->gameObject().activeSelf());
    scene.touch().FingerDown(0, {340.f, 460.f});  // top-left pixels
    Frames(1);
    ASSERT_TRUE(joy->gameObject().activeSelf());
    // Screen centre is the area's centre; y up in the UI.
    EXPECT_EQ(joy->transform().localPosition(), Vec3(-200.f, 500.f, 0.f));
    EXPECT_EQ(joy->GetMovePos(), Vec3(0.f));
    scene.touch().FingerUp(0);
    Frames(1);
    EXPECT_FALSE(joy->gameObject().activeSelf());
}

TEST_F(JoyStickTest, KnobStaysOnTheRimWhileTheDragIsLonger) {
    scene.touch().FingerDown(0, {540.f, 960.f});
    Frames(1);
    scene.touch().FingerMove(0, {940.f, 960.f});  // 400 right
    Frames(1);
    EXPECT_EQ(joy->delta, Vec2(400.f, 0.f));
    EXPECT_EQ(joy->GetMovePos(), Vec3(150.f, 0.f, 0.f));
    scene.touch().FingerMove(0, {840.f, 960.f});  // 100 back
    Frames(1);
    EXPECT_EQ(joy->delta, Vec2(300.f, 0.f));
    EXPECT_EQ(joy->GetMovePos(), Vec3(150.f, 0.f, 0.f));
    scene.touch().FingerMove(0, {540.f, 860.f});  // inside the radius again, 100 up
    Frames(1);
    EXPECT_EQ(joy->GetMovePos(), Vec3(0.f, 100.f, 0.f));
}

TEST_F(JoyStickTest, HiddenJoystickHearsNoDragAndKeepsItsKnob) {
    scene.touch().FingerDown(0, {540.f, 960.f});
    Frames(1);
    scene.touch().FingerMove(0, {600.f, 960.f});
    Frames(1);
    scene.touch().FingerUp(0);
    Frames(1);
    placeOnDown = false;  // driving off: nobody places it
    scene.touch().FingerDown(1, {540.f, 960.f});
    Frames(1);
    scene.touch().FingerMove(1, {100.f, 960.f});
    Frames(2);
    EXPECT_FALSE(joy->gameObject().activeSelf());
    EXPECT_EQ(joy->GetMovePos(), Vec3(60.f, 0.f, 0.f));
}

TEST(HayStackLayoutTest, TwoColumnsThreeRowsThenTheNextLayer) {
    const HayStackLayout layout;
    const struct {
        int index;
        Vec3 slot;
    } cases[] = {{0, {0.3f, 0.f, -0.3f}}, {1, {-0.3f, 0.f, -0.3f}}, {2, {0.3f, 0.f, 0.f}},
                 {5, {-0.3f, 0.f, 0.3f}}, {6, {0.3f, 0.3f, -0.3f}}, {13, {-0.3f, 0.6f, -0.3f}}};
    for (const auto& c : cases) {
        const Vec3 s = layout.SlotOf(c.index);
        EXPECT_NEAR(s.x, c.slot.x, 1e-6f) << c.index;
        EXPECT_NEAR(s.y, c.slot.y, 1e-6f) << c.index;
        EXPECT_NEAR(s.z, c.slot.z, 1e-6f) << c.index;
    }
}

}  // namespace
