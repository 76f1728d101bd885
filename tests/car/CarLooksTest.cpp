// Wheels, skins and the camera rigs: the wheel spin by knob distance and car
// speed, the sets clamped to their lists, the skin shown, the rig switch at
// the z 23 boundary.
#include <gtest/gtest.h>

#include "CarTestFixture.h"
#include "car/CameraCtrl.h"
#include "car/JoyStickCtrl.h"
#include "car/OneWheelCtrl.h"
#include "car/SkinCtrl.h"
#include "car/WheelLevelCtrl.h"
#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "scene/CarCameraPrefab.h"
#include "scene/CarJoyStickPrefab.h"
#include "scene/CarPrefab.h"

namespace {

// Angle in degrees of the rotation that takes a to b, both being unit quaternions. It is 0 for
// equal ones, but near 360 when one is the negated form of the other, although both then describe
// the same rotation.
float AngleBetween(const Quat& a, const Quat& b) {
    return glm::degrees(glm::angle(glm::inverse(a) * b));
}

using CarLooksTest = CarTestFixture;

// Each wheel turns about its x axis by knob distance × 0.012 × car speed per frame, and a _rollY
// of 1 reverses the sign. The two wheels share one joystick and one event, so the roll is all that
// differs between them.
TEST_F(CarLooksTest, WheelTurnGrowsWithKnobDistanceAndCarSpeed) {
    JoyStickCtrl* joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
    const struct {
        float rollY, stepDegrees;
    } cases[] = {{0.f, 10.8f}, {1.f, -10.8f}};  // 150 × 0.012 × 6
    std::vector<OneWheelCtrl*> wheels;
    for (const auto& c : cases) {
        wheels.push_back(scene.CreateObject("Wheel")->AddComponent<OneWheelCtrl>());
        wheels.back()->_rollY = c.rollY;
    }
    Frames(1);
    // The knob is placed by hand on the rim, 150 from the centre, so no touch is needed to reach
    // the full distance.
    joy->joy->transform().SetLocalPosition({0.f, 150.f, 0.f});
    EventManager::DispatchEvent(MoveStartEvent, joy);
    // Exactly one frame: the turn adds up, so a second frame would double the expected 10.8
    // degrees.
    Frames(1);
    for (size_t i = 0; i < wheels.size(); ++i) {
        const Quat expected = math::Euler(cases[i].stepDegrees, 0.f, 0.f);
        EXPECT_NEAR(AngleBetween(wheels[i]->transform().localRotation(), expected), 0.f, 1e-3f)
            << i;
        EXPECT_FLOAT_EQ(wheels[i]->rotatePos.x, cases[i].stepDegrees);
    }
    EventManager::DispatchEvent(MoveEndEvent);
    // Taken right after the end event with no frame between, so a turn in any of the next five
    // frames would break the exact comparison.
    const Quat stopped = wheels[0]->transform().localRotation();
    Frames(5);
    EXPECT_EQ(wheels[0]->transform().localRotation(), stopped);
}

// Moving and turning are separate: the start event sets isMove, but the step is 0 × 0.012 × 6 = 0,
// so ten frames leave the exact identity rotation.
TEST_F(CarLooksTest, WheelWithTheKnobAtTheCentreDoesNotTurn) {
    JoyStickCtrl* joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
    auto* wheel = scene.CreateObject("Wheel")->AddComponent<OneWheelCtrl>();
    Frames(1);
    EventManager::DispatchEvent(MoveStartEvent, joy);
    Frames(10);
    EXPECT_TRUE(wheel->isMove());
    EXPECT_EQ(wheel->transform().localRotation(), Quat(1.f, 0.f, 0.f, 0.f));
}

TEST_F(CarLooksTest, WheelSetFollowsCarSpeedLevelAndKeepsTheLastBeyondTheList) {
    PlayerState::SetCarSpeedLev(1);
    auto* ctrl = scene.CreateObject("Wheels")->AddComponent<WheelLevelCtrl>();
    // The list must be filled before the first frame, which applies the stored level. Sets shows
    // index 0, so finding 1 afterwards proves that the level was read.
    ctrl->wheelObjList = Sets("WheelSet", 3);
    Frames(1);
    EXPECT_EQ(ShownIndex(ctrl->wheelObjList), 1);
    const struct {
        int level;
        const char* key;
        // Level 3 is past the end of the three sets, so index 2 stays. The last step stores level
        // 0 but names another key, so the wheels must not follow it.
        int shown;
    } steps[] = {{2, "carSpeedLev", 2}, {3, "carSpeedLev", 2}, {0, "carCapLev", 2}};
    for (const auto& s : steps) {
        PlayerState::SetCarSpeedLev(s.level);
        EventManager::DispatchEvent(UpLevelEvent, std::string(s.key));
        EXPECT_EQ(ShownIndex(ctrl->wheelObjList), s.shown) << s.level << " " << s.key;
    }
}

// The stored id and the event's payload are both used directly as indexes into the list.
// Selections take effect during the dispatch, so no frame is run between them.
TEST_F(CarLooksTest, SkinShowsTheStoredChoiceThenEachSelection) {
    PlayerState::SetNowUseSkinId(2);
    auto* skin = scene.CreateObject("Skin")->AddComponent<SkinCtrl>();
    skin->skinList = Sets("Body", 4);
    Frames(1);
    EXPECT_EQ(ShownIndex(skin->skinList), 2);
    EventManager::DispatchEvent(skinSelectEvent, 2);  // already shown: nothing changes
    EXPECT_EQ(ShownIndex(skin->skinList), 2);
    EventManager::DispatchEvent(skinSelectEvent, 3);
    EXPECT_EQ(ShownIndex(skin->skinList), 3);
    EventManager::DispatchEvent(skinSelectEvent, 7);  // no such body: the shown one stays
    EXPECT_EQ(ShownIndex(skin->skinList), 3);
    // The refused 7 must not be remembered either, or the index would disagree with the body on
    // show.
    EXPECT_EQ(skin->nowUseIndex(), 3);
}

TEST_F(CarLooksTest, LeavingTheBoundaryChoosesTheRigByTheCarsSide) {
    GameObject* car = scene.CreateObject("Car");
    CarCameraRigs rigs = MakeCarCameraRigs(scene, nullptr, &car->transform());
    // The zone is a child of the car, so moving the car moves the collider that is handed to the
    // trigger.
    GameObject* zone = scene.CreateObject("Zone", car);
    zone->SetTag("Car");
    auto* carCollider = zone->AddComponent<BoxCollider>();
    GameObject* bale = scene.CreateObject("Bale");
    bale->SetTag("Hay");
    auto* baleCollider = bale->AddComponent<BoxCollider>();
    Frames(1);
    EXPECT_EQ(scene.cameras().liveName(), "main");
    const struct {
        float z;
        int grass, main;
        const char* live;
    } cases[] = {{23.f, 50, 30, "grass"}, {22.9f, 30, 50, "main"}, {40.f, 50, 30, "grass"}};
    for (const auto& c : cases) {
        car->transform().SetPosition({0.f, 0.f, c.z});
        rigs.ctrl->OnTriggerExit(*carCollider);
        // Priorities change inside the call, but the live camera is only checked after a frame has
        // let the scene choose it.
        Frames(1);
        EXPECT_EQ(rigs.grassPlane->priority(), c.grass) << c.z;
        EXPECT_EQ(rigs.mainPlane->priority(), c.main) << c.z;
        EXPECT_EQ(scene.cameras().liveName(), c.live) << c.z;
    }
    // At z 0 the bale is on the main side, so a switch judged by its position would drop grass to
    // 30.
    bale->transform().SetPosition({0.f, 0.f, 0.f});  // only the car switches
    rigs.ctrl->OnTriggerExit(*baleCollider);
    EXPECT_EQ(rigs.grassPlane->priority(), 50);
}

// The whole path from finger to camera, with real physics instead of a direct trigger call. At
// speed 6 a leg of 1.5 s covers about 9 units: from z 20 to about 29, then back below 23 with some
// slack for turning round.
TEST_F(CarLooksTest, DrivingAcrossTheBoundarySwitchesToTheFieldRigAndBack) {
    JoyStickCtrl* joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
    CarParts car = MakeCarPrefab(scene, nullptr, {.position = {0.f, 0.f, 20.f}, .joyStick = joy});
    MakeCarCameraRigs(scene, nullptr, &car.root->transform());
    Frames(1);
    // Driving is off until this event, and a finger put down before it would not place the
    // joystick.
    EventManager::DispatchEvent(MoveStateEvent, true);
    const Vec2 centre{540.f, 960.f};
    const struct {
        float dragY;  // screen pixels, down is positive
        const char* live;
    } legs[] = {{-100.f, "grass"}, {100.f, "main"}};
    for (const auto& leg : legs) {
        scene.touch().FingerDown(0, centre);
        Frames(1);
        scene.touch().FingerMove(0, centre + Vec2(0.f, leg.dragY));
        Seconds(1.5);
        // Lifting the finger ends the leg, so the next one starts a fresh drag from the centre
        // instead of continuing the old one.
        scene.touch().FingerUp(0);
        Frames(1);
        EXPECT_EQ(scene.cameras().liveName(), leg.live) << car.root->transform().position().z;
    }
}

// The event overrides the side rule: false raises the grass rig and true the main one, while the
// car stays where it is.
TEST_F(CarLooksTest, CameraChgEventSwitchesTheRigs) {
    GameObject* car = scene.CreateObject("Car");
    CarCameraRigs rigs = MakeCarCameraRigs(scene, nullptr, &car->transform());
    Frames(1);
    EventManager::DispatchEvent(CameraChgEvent, false);
    EXPECT_EQ(rigs.grassPlane->priority(), 50);
    EXPECT_EQ(rigs.mainPlane->priority(), 30);
    EventManager::DispatchEvent(CameraChgEvent, true);
    EXPECT_EQ(rigs.grassPlane->priority(), 30);
    EXPECT_EQ(rigs.mainPlane->priority(), 50);
}

}  // namespace
