// Driving under the joystick: nothing before driving is allowed, the fixed
// knob-to-world mapping and the smooth turn, the hard-grass slow-down and its
// 0.5 s clearing, parking in front of a building and a second finger.
#include <gtest/gtest.h>

#include "CarTestFixture.h"
#include "car/JoyStickCtrl.h"
#include "car/MoveCtrl.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"
#include "scene/CarJoyStickPrefab.h"

namespace {

const Vec2 kCentre{540.f, 960.f};  // top-left screen pixels

class MoveCtrlTest : public CarTestFixture {
  protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
        car = scene.CreateObject("Car");
        car->transform().SetPosition(start);
        move = car->AddComponent<MoveCtrl>();
        move->character = car->AddComponent<CharacterController>(0.6f, 1.2f, Vec3(0, 0.6f, 0));
        move->model = scene.CreateObject("Model", car);
        move->joyStick = joy;
        Record<JoyStickCtrl*>("MoveStartEvent");
        Record("MoveEndEvent");
        Frames(1);
    }
    void AllowDriving(bool on) { EventManager::DispatchEvent(MoveStateEvent, on); }
    void Down(int id, Vec2 at) {
        scene.touch().FingerDown(id, at);
        Frames(1);
    }
    void MoveTo(int id, Vec2 at) {
        scene.touch().FingerMove(id, at);
        Frames(1);
    }
    void Up(int id) {
        scene.touch().FingerUp(id);
        Frames(1);
    }
    Vec3 Pos() const { return car->transform().position(); }
    float Yaw() const { return math::YawDegrees(move->model->transform().localRotation()); }

    const Vec3 start{0.f, 0.f, 10.f};
    JoyStickCtrl* joy = nullptr;
    GameObject* car = nullptr;
    MoveCtrl* move = nullptr;
};

TEST_F(MoveCtrlTest, NoJoystickAndNoMotionBeforeDrivingIsAllowed) {
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(200.f, 0.f));
    Frames(30);
    EXPECT_FALSE(joy->gameObject().activeSelf());
    EXPECT_EQ(Count("MoveStartEvent"), 0u);
    EXPECT_EQ(move->GetMovePos(), Vec3(0.f));
    EXPECT_EQ(Pos(), start);
}

TEST_F(MoveCtrlTest, LongDragRightThenBackLeavesTheKnobOnTheRimHeadingPlusX) {
    AllowDriving(true);
    Down(0, kCentre);
    EXPECT_EQ(Count("MoveStartEvent"), 1u);
    EXPECT_EQ(Last<JoyStickCtrl*>("MoveStartEvent"), joy);
    MoveTo(0, kCentre + Vec2(400.f, 0.f));
    MoveTo(0, kCentre + Vec2(300.f, 0.f));
    Frames(60);
    EXPECT_EQ(joy->GetMovePos(), Vec3(150.f, 0.f, 0.f));
    EXPECT_EQ(move->GetMovePos(), Vec3(300.f, 0.f, 0.f));
    EXPECT_NEAR(Yaw(), 90.f, 0.5f);
    // About a second at the base speed of 6, mostly toward +X after the turn.
    EXPECT_GT(Pos().x - start.x, 4.5f);
    EXPECT_NEAR(Pos().y, 0.f, 1e-4f);
}

TEST_F(MoveCtrlTest, TinyDragDrivesAtFullSpeedWithoutDeadZone) {
    AllowDriving(true);
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(0.f, -1.f));  // one pixel up the screen: world +Z
    const float z0 = Pos().z;
    Frames(60);
    EXPECT_NEAR(Pos().z - z0, 6.f, 0.05f);
    EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
}

TEST_F(MoveCtrlTest, FingerUpStopsTheCarAlsoWhileDrivingIsOff) {
    AllowDriving(true);
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(100.f, 0.f));
    Frames(10);
    AllowDriving(false);
    const Vec3 stopped = Pos();
    Frames(10);
    EXPECT_EQ(Pos(), stopped);
    Up(0);
    EXPECT_EQ(Count("MoveEndEvent"), 1u);
    EXPECT_EQ(move->GetMovePos(), Vec3(0.f));
    EXPECT_FALSE(joy->gameObject().activeSelf());
    AllowDriving(true);
    Frames(20);
    EXPECT_EQ(Pos(), stopped);
}

TEST_F(MoveCtrlTest, FingerHeldWhileDrivingGoesOffAndOnKeepsSteering) {
    AllowDriving(true);
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(100.f, 0.f));
    AllowDriving(false);
    MoveTo(0, kCentre + Vec2(200.f, 0.f));
    AllowDriving(true);
    const Vec3 before = Pos();
    Frames(10);
    EXPECT_GT(glm::length(Pos() - before), 0.5f);
}

// Two views open; the one closing first says "MoveStateEvent" true, the other is
// still up: the car stays still until every hold is gone.
TEST_F(MoveCtrlTest, TheCarDrivesOnlyOnceEveryHoldHasEnded) {
    bool boxOpen = false, panelOpen = false;
    move->holds.Add("box", [&boxOpen] { return boxOpen; });
    move->holds.Add("upgrade", [&panelOpen] { return panelOpen; });
    AllowDriving(true);
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(200.f, 0.f));
    panelOpen = boxOpen = true;
    AllowDriving(false);
    EXPECT_EQ(move->holds.Count(), 2);
    boxOpen = false;
    AllowDriving(true);  // the box closes over the still open panel
    const Vec3 held = Pos();
    Frames(20);
    EXPECT_EQ(Pos(), held);
    EXPECT_FALSE(move->isMove());
    panelOpen = false;
    AllowDriving(true);
    Frames(10);
    EXPECT_TRUE(move->isMove());
    EXPECT_GT(glm::length(Pos() - held), 0.5f);
}

// A finger that went down while driving was off and stays on the screen: when
// driving resumes it is a new touch where it is, and its drag from there steers.
TEST_F(MoveCtrlTest, AFingerHeldSinceDrivingWasOffStartsADriveWhenItResumes) {
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(-300.f, 0.f));
    EXPECT_FALSE(joy->gameObject().activeSelf());
    AllowDriving(true);
    Frames(1);
    EXPECT_TRUE(joy->gameObject().activeSelf());
    EXPECT_EQ(Count("MoveStartEvent"), 1u);
    const Vec2 here = joy->gameObject().parent()->GetComponent<UiRect>()->ScreenToLocalPoint(
        Vec2(540.f - 300.f, 960.f));
    EXPECT_NEAR(joy->transform().localPosition().x, here.x, 1e-3f);
    EXPECT_EQ(move->GetMovePos(), Vec3(0.f));  // no jump from the old drag
    MoveTo(0, kCentre + Vec2(-100.f, 0.f));
    Frames(30);
    EXPECT_NEAR(Yaw(), 90.f, 1.f);
    EXPECT_GT(Pos().x - start.x, 1.f);
}

TEST(MoveCtrlSpeedTest, FactorFromGrassHardnessAgainstPower) {
    const struct {
        float resistance, power, factor;
    } cases[] = {
        {150.f, 100.f, 0.25f}, {166.f, 100.f, 0.01f}, {170.f, 100.f, 0.1f},
        {100.f, 100.f, 1.f},   {0.f, 100.f, 1.f},     {50.f, 0.f, 0.1f},  // power 0: the floor
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MoveCtrl::SpeedFactor(c.resistance, c.power), c.factor, 1e-5f)
            << c.resistance << " against " << c.power;
}

TEST_F(MoveCtrlTest, HardGrassSlowsTheCarFromTheStoredPower) {
    EXPECT_FLOAT_EQ(move->GetNowSpeed(), 6.f);
    move->EnterGrass(1);  // hardness 370 against the fresh power 310
    EXPECT_NEAR(move->GetNowSpeed(), 6.f * (1.f - 1.5f * 60.f / 310.f), 1e-4f);
    PlayerState::SetBuffInfo(4, true);  // unlimited power
    EXPECT_FLOAT_EQ(move->GetNowSpeed(), 6.f);
}

TEST_F(MoveCtrlTest, SofterGrassKeepsTheResistanceWithoutRestartingTheTimer) {
    move->EnterGrass(5);  // 521
    Frames(18);           // 0.3 s
    move->EnterGrass(1);  // 370: softer
    EXPECT_FLOAT_EQ(move->grassResistance(), 521.f);
    Frames(10);  // 0.47 s since the hard contact
    EXPECT_FLOAT_EQ(move->grassResistance(), 521.f);
    Frames(4);  // 0.53 s
    EXPECT_FLOAT_EQ(move->grassResistance(), 0.f);
}

TEST_F(MoveCtrlTest, EquallyHardGrassRestartsTheTimer) {
    move->EnterGrass(5);
    Frames(18);
    move->EnterGrass(5);
    Frames(28);  // 0.77 s since the first contact, 0.47 s since the second
    EXPECT_FLOAT_EQ(move->grassResistance(), 521.f);
    Frames(4);
    EXPECT_FLOAT_EQ(move->grassResistance(), 0.f);
}

TEST_F(MoveCtrlTest, ParkingReachesThePointFacingPlusXAndTurnsDrivingOff) {
    Record<bool>("CameraChgEvent");
    AllowDriving(true);
    EventManager::DispatchEvent(BuildingTouchMoveEvent, Vec3(5.f, 0.f, 18.f));
    EXPECT_EQ(Count("CameraChgEvent"), 1u);
    EXPECT_FALSE(Last<bool>("CameraChgEvent"));
    EXPECT_FALSE(move->isMove());
    Frames(47);  // just short of 0.8 s
    EXPECT_GT(glm::length(Pos() - Vec3(5.f, 0.f, 18.f)), 1e-3f);
    Frames(2);
    EXPECT_NEAR(glm::length(Pos() - Vec3(5.f, 0.f, 18.f)), 0.f, 1e-4f);
    EXPECT_NEAR(Yaw(), 90.f, 1e-3f);
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(100.f, 0.f));
    EXPECT_EQ(Count("MoveStartEvent"), 0u);
    EXPECT_FALSE(joy->gameObject().activeSelf());
}

TEST_F(MoveCtrlTest, SecondFingerRestartsBothDragsAndEitherUpStopsTheCar) {
    AllowDriving(true);
    Down(0, kCentre);
    MoveTo(0, kCentre + Vec2(100.f, 0.f));
    const Vec2 second{200.f, 1500.f};
    Down(1, second);
    EXPECT_EQ(Count("MoveStartEvent"), 2u);
    EXPECT_EQ(joy->transform().localPosition(), Vec3(200.f - 540.f, 960.f - 1500.f, 0.f));
    EXPECT_EQ(joy->delta, Vec2(0.f));
    EXPECT_EQ(move->GetMovePos(), Vec3(0.f));
    Up(0);
    EXPECT_FALSE(joy->gameObject().activeSelf());
    EXPECT_EQ(move->GetMovePos(), Vec3(0.f));
    const Vec3 stopped = Pos();
    MoveTo(1, second + Vec2(0.f, -80.f));
    Frames(10);
    EXPECT_EQ(Pos(), stopped);
}

}  // namespace
