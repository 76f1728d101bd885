// The HUD's rewards: coins earned close together rise as one "+N" and fly to
// the counter, spending shows nothing, and an upgrade bought or a star earned bursts.
#include "HudFixture.h"
#include "hud/FeedbackCtrl.h"

namespace hud_test {
namespace {

class FeedbackTest : public HudTest {
  protected:
    FeedbackCtrl& Fx() { return *hud.feedback; }
};

TEST_F(FeedbackTest, CoinsEarnedTogetherRiseAsOnePlusNAndFlyToTheCounter) {
    BuildHud();
    // a sale: bales landing frame after frame, as the sale point pays them
    for (int i = 0; i < 5; ++i) {
        EventManager::DispatchEvent(MoneyChgEvent, 3.f);
        Frames(1);
    }
    EventManager::DispatchEvent(MoneyChgEvent, -2.f);  // spending in between shows nothing
    Seconds(0.3);
    EXPECT_EQ(Fx().lastFloatText(), "+15");
    EXPECT_EQ(Fx().liveFloats(), 1);
    EXPECT_EQ(Fx().liveCoins(), Fx().maxCoins);
    Seconds(1.5);  // every effect has ended and gone back to its pool
    EXPECT_EQ(Fx().liveFloats() + Fx().liveCoins(), 0);
    EXPECT_FALSE(Shown("Hud/Feedback/Float0"));
    EXPECT_FALSE(Shown("Hud/Feedback/Coin0"));

    EventManager::DispatchEvent(MoneyChgEvent, -50.f);
    Seconds(0.5);
    EXPECT_EQ(Fx().liveFloats() + Fx().liveCoins(), 0);
}

TEST_F(FeedbackTest, UpgradesAndStarsBurstAndAFullPoolSkipsRatherThanGrows) {
    BuildHud();
    EventManager::DispatchEvent(UpLevelEvent, std::string("sawNumLev"));
    EXPECT_EQ(Fx().liveSparks(), Fx().sparksPerBurst);
    EventManager::DispatchEvent(StarGetEvent, 1);
    EventManager::DispatchEvent(StarGetEvent, 2);
    EventManager::DispatchEvent(StarGetEvent, 3);  // the pool holds three bursts
    EXPECT_EQ(Fx().liveSparks(), static_cast<int>(Fx().sparkPool.size()));
    Seconds(1.0);
    EXPECT_EQ(Fx().liveSparks(), 0);
}

}  // namespace
}  // namespace hud_test
