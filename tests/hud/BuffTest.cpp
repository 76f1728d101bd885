// Buff offers and the HUD's buff countdowns.
#include <algorithm>

#include "HudFixture.h"
#include "hud/BuffShowItemCtrl.h"
#include "hud/BuyBuffViewCtrl.h"

namespace hud_test {
namespace {

// Buff types run from 1 to 5, as in the object names and events, while hud.buffItems counts from
// 0; Item() does the conversion.
class BuffTest : public HudTest {
  protected:
    BuffShowItemCtrl* Item(int type) { return hud.buffItems[static_cast<size_t>(type - 1)]; }
    std::string CountDown(int type) {
        return Text("Hud/Buffs/Buff" + std::to_string(type) + "/CountDown/Text");
    }
};

// Minutes are not wrapped into hours: 310 s is 5 * 60 + 10, so "05:10", and 6000 s gives three
// digits of minutes.
TEST_F(BuffTest, CountDownFormatPadsToTwoDigitsAndGrowsPast99Minutes) {
    const std::pair<int, const char*> cases[] = {
        {180, "03:00"}, {179, "02:59"}, {0, "00:00"}, {310, "05:10"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(BuffShowItemCtrl::FormatCountDown(seconds), text) << seconds;
}

// The display starts at 180 and reaches 00:00 after 180 s, but the buff still holds then. It ends
// on the following tick, at 181 s.
TEST_F(BuffTest, FreshBuffCountsDownFrom3MinutesAndEndsAfter181Seconds) {
    BuildHud();
    ASSERT_TRUE(Click("Hud/Buffs/Buff3/AdBtn"));  // no host: granted at once
    EXPECT_TRUE(PlayerState::buffMoneyGet);
    EXPECT_EQ(events.buyBuff, std::vector<int>{3});
    EXPECT_EQ(CountDown(3), "03:00");
    EXPECT_FALSE(Shown("Hud/Buffs/Buff3/AdBtn"));
    EXPECT_TRUE(Shown("Hud/Buffs/Buff3/CountDown"));
    Seconds(1.0);
    EXPECT_EQ(CountDown(3), "02:59");
    Seconds(179.0);
    EXPECT_EQ(CountDown(3), "00:00");
    EXPECT_TRUE(PlayerState::buffMoneyGet);
    // The extra 0.05 s makes sure that the last tick has fallen, whatever the rounding of the
    // frame times.
    Seconds(1.05);
    EXPECT_FALSE(PlayerState::buffMoneyGet);
    EXPECT_EQ(events.buffOver, std::vector<int>{3});
    EXPECT_TRUE(Shown("Hud/Buffs/Buff3/AdBtn"));
    EXPECT_FALSE(Shown("Hud/Buffs/Buff3/CountDown"));
    EXPECT_EQ(Item(3)->left(), 0);
}

// A map build locks the trolley again (its flag cleared outside the countdown):
// the item ends with the flag and its video button is back at once.
TEST_F(BuffTest, TrolleyCountDownEndsWhenAMapBuildClearsItsFlag) {
    BuildHud();
    ASSERT_TRUE(Click("Hud/Buffs/Buff5/AdBtn"));
    Seconds(10.0);
    ASSERT_TRUE(Item(5)->running());
    PlayerState::SetBuffInfo(PlayerState::kTrolleyUnlock, false);  // as LevelMapCtrl does
    // The item has one frame to notice that the flag was cleared by someone else.
    Frames(1);
    EXPECT_FALSE(Item(5)->running());
    EXPECT_EQ(Item(5)->left(), 0);
    EXPECT_TRUE(Shown("Hud/Buffs/Buff5/AdBtn"));
    EXPECT_FALSE(Shown("Hud/Buffs/Buff5/CountDown"));
    EXPECT_EQ(events.buffOver, std::vector<int>{5});
    // Longer than the 170 s that were left, so an old countdown still running would have ended and
    // sent a second event.
    Seconds(200.0);
    EXPECT_EQ(events.buffOver, std::vector<int>{5});  // no second end from the old countdown
}

// Every buff type's offer names it on the title bar.
TEST_F(BuffTest, OfferTitleBarNamesEachBuffType) {
    BuildHud();
    const char* titles[] = {"齿轮满级", "载货无限", "吸力升级", "快速切割", "运载小推车"};
    // Each offer is closed before the next type is shown, so every title comes from a fresh
    // opening.
    for (int type = 1; type <= 5; ++type) {
        EventManager::DispatchEvent(ShowBuffViewEvent, type);
        EXPECT_EQ(Text("Hud/BuffOffer/Window/TitleImg/Title"), titles[type - 1]) << type;
        ASSERT_TRUE(Click("Hud/BuffOffer/Window/CloseBtn"));
    }
}

// A second purchase adds its 180 s to what is left: after 50 s that is 130 + 180 = 310 s, shown as
// 05:10.
TEST_F(BuffTest, TwoPurchasesWithinAMinuteAddUpAndEndOnce) {
    BuildHud();
    hud.buffItems[0]->OnAdBtnClick();
    Seconds(50.0);
    EventManager::DispatchEvent(ShowBuffViewEvent, 1);
    ASSERT_TRUE(Click("Hud/BuffOffer/Window/AdBtn"));
    Frames(1);
    EXPECT_EQ(CountDown(1), "05:10");
    // The first purchase alone would have ended 131 s into this wait. The buff must still hold
    // after 300 s and be over by 320 s, with a single end event.
    Seconds(300.0);
    EXPECT_TRUE(PlayerState::buffSaw);
    EXPECT_TRUE(events.buffOver.empty());
    Seconds(20.0);
    EXPECT_FALSE(PlayerState::buffSaw);
    EXPECT_EQ(events.buffOver, std::vector<int>{1});
}

// Five diamonds are the price, and having just that many is enough. Paying must take the diamonds,
// set the flag, start the 180 s countdown and close the offer, each exactly once.
TEST_F(BuffTest, OfferShowsTheTypesTextAndSpritesAndIsTakenWithExactlyFiveDiamonds) {
    PlayerState::SetDiamond(5);
    BuildHud();
    EventManager::DispatchEvent(ShowBuffViewEvent, 4);
    EXPECT_TRUE(hud.buffOffer->shown());
    EXPECT_EQ(Text("Hud/BuffOffer/Window/Text"), "快速切割3分钟");
    // The offer shows the type's own icon, the one its HUD item shows.
    EXPECT_EQ(Obj("Hud/BuffOffer/Window/Icon")->GetComponent<UiImage>()->sprite(),
              Obj("Hud/Buffs/Buff4/Icon")->GetComponent<UiImage>()->sprite());
    EXPECT_NE(Obj("Hud/Buffs/Buff4/Icon")->GetComponent<UiImage>()->sprite(),
              Obj("Hud/Buffs/Buff1/Icon")->GetComponent<UiImage>()->sprite());
    ASSERT_TRUE(Click("Hud/BuffOffer/Window/DiamondBtn"));
    EXPECT_EQ(PlayerState::GetDiamond(), 0);
    EXPECT_TRUE(PlayerState::buffPower);
    EXPECT_EQ(events.buyBuff, std::vector<int>{4});
    EXPECT_FALSE(hud.buffOffer->shown());
    EXPECT_EQ(events.closeBuff, 1);
    EXPECT_EQ(Item(4)->left(), 180);
}

// One diamond short: the press gives the tip, takes nothing and leaves the offer open, so the
// video can still be chosen.
TEST_F(BuffTest, FourDiamondsOnlyShowTheTipWhileTheVideoStillWorks) {
    PlayerState::SetDiamond(4);
    BuildHud();
    StartNative();
    EventManager::DispatchEvent(ShowBuffViewEvent, 2);
    ASSERT_TRUE(Click("Hud/BuffOffer/Window/DiamondBtn"));
    EXPECT_EQ(events.tips, std::vector<std::string>{"钻石不足"});
    EXPECT_EQ(PlayerState::GetDiamond(), 4);
    EXPECT_TRUE(hud.buffOffer->shown());
    ASSERT_TRUE(Click("Hud/BuffOffer/Window/AdBtn"));
    // The flag must wait for the callback; pressing the button alone grants nothing.
    EXPECT_FALSE(PlayerState::buffTrunkCap);
    AdCtrl::doVideoAdCallBack();
    EXPECT_TRUE(PlayerState::buffTrunkCap);
    EXPECT_EQ(PlayerState::GetDiamond(), 4);
}

// Hiding is reached by the event and by OnClose, and neither may count as a close while the offer
// is hidden.
TEST_F(BuffTest, ClosingAnOfferThatIsHiddenDoesNothing) {
    BuildHud();
    StartNative();
    EventManager::DispatchEvent(CloseBuffViewEvent);
    hud.buffOffer->OnClose();
    EXPECT_EQ(events.closeBuff, 0);
    // Has to be checked before the offer is really closed, because the line logged then also
    // contains this text.
    EXPECT_FALSE(scene.log().Contains("boxOpen"));
    EventManager::DispatchEvent(ShowBuffViewEvent, 5);
    EventManager::DispatchEvent(CloseBuffViewEvent);  // the car drove off
    EXPECT_EQ(events.closeBuff, 1);
    EXPECT_TRUE(scene.log().Contains("boxOpenFail3------------"));
}

// The car is stopped by the offer's request, so the move list holds exactly one false.
TEST_F(BuffTest, OfferOverTheGameAsksForAnInterstitialThatHoldsTheCar) {
    BuildHud();
    StartNative();
    EventManager::DispatchEvent(ShowBuffViewEvent, 1);
    const auto calls = NativeMethods();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showNativeInterAd222"), calls.end());
    EXPECT_EQ(events.moveState, std::vector<bool>{false});
}

// The whole group is hidden through its parent, and a later configuration without audit brings it
// back in the same session.
TEST_F(BuffTest, AuditModeHidesTheBuffItemsFromTheMomentTheConfigurationArrives) {
    BuildHud();
    EXPECT_TRUE(Shown("Hud/Buffs"));
    Config(R"({"inAudit":true})");
    EXPECT_FALSE(Shown("Hud/Buffs"));
    Config(R"({"inAudit":false})");
    EXPECT_TRUE(Shown("Hud/Buffs"));
}

// The 10 s before hiding and the 171 s after add up to 181 s of visible time, enough for the
// countdown and its last tick even if the 30 hidden seconds do not count.
TEST_F(BuffTest, CountDownHiddenWithItsGroupGoesOnWhenShownAgain) {
    BuildHud();
    hud.buffItems[1]->OnAdBtnClick();
    Seconds(10.0);
    Config(R"({"inAudit":true})");
    Seconds(30.0);
    Config(R"({"inAudit":false})");
    Frames(1);
    EXPECT_TRUE(Item(2)->running());
    Seconds(171.0);
    EXPECT_EQ(events.buffOver, std::vector<int>{2});
    EXPECT_FALSE(PlayerState::buffTrunkCap);
}

}  // namespace
}  // namespace hud_test
