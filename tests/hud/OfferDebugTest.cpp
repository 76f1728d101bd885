// The double-sale offer, the debug panel and the start button.
#include "HudFixture.h"
#include "car/MoveCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
#include "hud/StartBtnCtrl.h"

namespace hud_test {
namespace {

class DoubleSaleTest : public HudTest {
  protected:
    const std::string close = "Hud/DoubleSale/Window/CloseBtn";
};

TEST_F(DoubleSaleTest, CloseButtonWaitsThreeSecondsOutsideAuditMode) {
    BuildHud();
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    EXPECT_TRUE(hud.doubleSale->shown());
    EXPECT_EQ(events.moveState, std::vector<bool>{false});
    EXPECT_FALSE(Shown(close));
    Seconds(2.9);
    EXPECT_FALSE(Shown(close));
    Seconds(0.2);
    EXPECT_TRUE(Shown(close));
}

TEST_F(DoubleSaleTest, ReopeningSoonAfterAClosingStillWaitsItsOwnThreeSeconds) {
    BuildHud();
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    Seconds(2.0);
    hud.doubleSale->CloseView();
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    Seconds(1.5);
    EXPECT_FALSE(Shown(close));
    Seconds(1.6);
    EXPECT_TRUE(Shown(close));
}

TEST_F(DoubleSaleTest, AuditModeShowsTheCloseButtonAtOnce) {
    BuildHud();
    Config(R"({"inAudit":true})");
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    EXPECT_TRUE(Shown(close));
}

TEST_F(DoubleSaleTest, VideoSetsTheBonusAndClosesClosingWithoutItChangesNothing) {
    BuildHud();
    StartNative();
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    Seconds(3.1);
    ASSERT_TRUE(Click(close));
    EXPECT_FALSE(PlayerState::doubleSaleBuff);
    EXPECT_TRUE(events.money.empty());
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    ASSERT_TRUE(Click("Hud/DoubleSale/Window/AdBtn"));
    EXPECT_TRUE(hud.doubleSale->shown());  // until the video ends
    AdCtrl::doVideoAdCallBack();
    EXPECT_TRUE(PlayerState::doubleSaleBuff);
    EXPECT_FALSE(hud.doubleSale->shown());
    EXPECT_EQ(events.moveState, (std::vector<bool>{false, true, false, true}));
}

class DebugTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        move = scene.CreateObject("Car")->AddComponent<MoveCtrl>();
        BuildHud({.moveCtrl = move});
    }
    MoveCtrl* move = nullptr;
};

TEST_F(DebugTest, TwoStepsOf005FromTheDefaultLeaveTheCarTurningAt025) {
    ASSERT_TRUE(Click("Hud/DebugBtn"));
    ASSERT_TRUE(Click("Hud/DebugView/Window/Plus"));
    ASSERT_TRUE(Click("Hud/DebugView/Window/Plus"));
    EXPECT_NEAR(move->GetRotateTime(), 0.25f, 1e-6f);
    EXPECT_EQ(Text("Hud/DebugView/Window/NumText"), "0.25");
    ASSERT_TRUE(Click("Hud/DebugView/Window/Minus"));
    EXPECT_EQ(Text("Hud/DebugView/Window/NumText"), "0.2");
}

TEST_F(DebugTest, SpeedAndPowerFollowEveryFrameOnlyWhileShown) {
    EventManager::DispatchEvent(DebugShowEvent);
    Frames(1);
    EXPECT_EQ(Text("Hud/DebugView/Window/ShowText"), "6(310)");
    PlayerState::SetValue("carSpeedLev", 1);
    Frames(1);
    EXPECT_EQ(Text("Hud/DebugView/Window/ShowText"), "6.3(310)");
    ASSERT_TRUE(Click("Hud/DebugView/Window/CloseBtn"));
    PlayerState::SetValue("carSpeedLev", 2);
    Frames(2);
    EXPECT_EQ(Text("Hud/DebugView/Window/ShowText"), "6.3(310)");
}

TEST_F(DebugTest, NextMapIsTheMapPlayedNowPlusOneAndStartOnlyLogs) {
    PlayerState::nowStayLevel = 3;
    hud.debug->GoNextLevel();
    EXPECT_EQ(events.mapChg, std::vector<int>{4});
    hud.start->DoStart();
    EXPECT_TRUE(scene.log().Contains("-------------start-----------"));
}

}  // namespace
}  // namespace hud_test
