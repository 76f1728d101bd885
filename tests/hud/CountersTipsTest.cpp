// Coin and diamond counters (the only writers of the saved totals) and the tip popup.
#include <algorithm>
#include <cmath>
#include <limits>

#include "HudFixture.h"
#include "hud/CoinCtrl.h"
#include "hud/DiamondCtrl.h"
#include "hud/TipsCtrl.h"
#include "platform/ui/UiRect.h"

namespace hud_test {
namespace {

// The counters read the saved totals when the HUD is built, so a test that needs a starting amount
// saves it before BuildHud.
class CountersTest : public HudTest {};

// The text cuts the fraction off and does not round: 12.7 shows as 12, not 13.
TEST_F(CountersTest, CounterStartsFromTheSavedTotalAndShowsWholeCoins) {
    SaveMoney(12.7f);
    PlayerState::SetDiamond(8);
    BuildHud();
    EXPECT_EQ(Text("Hud/TopBar/Coin/Text"), "12");
    EXPECT_EQ(Text("Hud/TopBar/Diamond/Text"), "8");
}

// Every star of the progress bar stands within the bar, the third one too.
TEST_F(CountersTest, TheProgressStarsStayOnTheBar) {
    BuildHud();
    // Takes the smallest and largest x of the four corners, so the result doesn't depend on the
    // order in which the corners are listed.
    auto span = [](GameObject* o) {
        const auto c = o->GetComponent<UiRect>()->CanvasCorners();
        return std::pair{std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                         std::max({c[0].x, c[1].x, c[2].x, c[3].x})};
    };
    const auto bar = span(scene.Find("Hud/TopBar/Progress"));
    for (GameObject* star : hud.progressStars) {
        const auto s = span(star);
        // The 0.01 allows for float rounding when a star stands right at the end of the bar.
        EXPECT_GE(s.first, bar.first - 0.01f) << star->name();
        EXPECT_LE(s.second, bar.second + 0.01f) << star->name();
    }
}

// FormatMoney must print every digit without an exponent, and a small negative amount as 0 without
// a minus sign. 19999998 is exact as a float; 3e30 has 31 digits, far more than an integer type
// holds.
TEST_F(CountersTest, FreshInstallShowsZeroAndHugeTotalsPrintWhole) {
    BuildHud();
    EXPECT_EQ(Text("Hud/TopBar/Coin/Text"), "0");
    EXPECT_EQ(CoinCtrl::FormatMoney(19999998.f), "19999998");
    EXPECT_EQ(CoinCtrl::FormatMoney(-0.5f), "0");
    EXPECT_EQ(CoinCtrl::FormatMoney(3e30f).size(), 31u);  // no integer overflow
}

// 400.5 is exact as a float, so the difference is exactly 0 and can be compared without tolerance.
// The announcement carries the new total, not the change.
TEST_F(CountersTest, SpendingTheWholeTotalSavesExactlyZeroAndAnnouncesIt) {
    SaveMoney(400.5f);
    BuildHud();
    EventManager::DispatchEvent(MoneyChgEvent, -400.5f);
    EXPECT_EQ(PlayerState::GetMoney(), 0.f);
    EXPECT_EQ(Text("Hud/TopBar/Coin/Text"), "0");
    ASSERT_EQ(events.moneyOver.size(), 1u);
    EXPECT_EQ(events.moneyOver[0], 0.f);
}

// Diamonds are saved and drawn within the dispatch itself. The event that announces a new coin
// total must stay silent for them.
TEST_F(CountersTest, DiamondChangesAreSavedAndShownWithoutAnyFollowUpEvent) {
    BuildHud();
    EventManager::DispatchEvent(DiamondChgEvent, 7);
    EventManager::DispatchEvent(DiamondChgEvent, -2);
    EXPECT_EQ(PlayerState::GetDiamond(), 5);
    EXPECT_EQ(Text("Hud/TopBar/Diamond/Text"), "5");
    EXPECT_TRUE(events.moneyOver.empty());
}

// Totals pushed past their type through the bus stay finite and in range, and a
// payload that is no finite number changes nothing; what is saved reads back.
TEST_F(CountersTest, HugeChangesSaturateAndNonFinitePayloadsAreRefused) {
    BuildHud();
    EventManager::DispatchEvent(MoneyChgEvent, 3e38f);
    // The sum of 6e38 is beyond the largest float, about 3.4e38, and would become infinity; the
    // counter stops at the maximum instead.
    EventManager::DispatchEvent(MoneyChgEvent, 3e38f);
    EXPECT_EQ(hud.coin->moneyNum(), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerState::GetMoney(), std::numeric_limits<float>::max());
    for (float bad : {std::numeric_limits<float>::infinity(), std::nanf("")})
        EventManager::DispatchEvent(MoneyChgEvent, bad);
    // The total already stood at the maximum, so an infinity that was merely clamped would look
    // the same here. The log line checked next shows that a payload was refused.
    EXPECT_EQ(PlayerState::GetMoney(), std::numeric_limits<float>::max());
    EXPECT_TRUE(scene.log().Contains("refused: not a finite number"));
    EventManager::DispatchEvent(MoneyChgEvent, -3e38f);
    EXPECT_TRUE(std::isfinite(PlayerState::GetMoney()));

    // Adding the maximum to itself would overflow an int, which is undefined in C++, so the
    // counter has to limit the sum.
    EventManager::DispatchEvent(DiamondChgEvent, std::numeric_limits<int>::max());
    EventManager::DispatchEvent(DiamondChgEvent, std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerState::GetDiamond(), std::numeric_limits<int>::max());
    EXPECT_EQ(Text("Hud/TopBar/Diamond/Text"), "2147483647");
    // The first of these brings the maximum down to -1, and the second would pass the smallest
    // int, so the limit is tested at the lower end as well.
    EventManager::DispatchEvent(DiamondChgEvent, std::numeric_limits<int>::min());
    EventManager::DispatchEvent(DiamondChgEvent, std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerState::GetDiamond(), std::numeric_limits<int>::min());
}

// A configuration and a starting total, with what two presses must give: gifts counts the presses
// that paid out, whyTips those answered with the tip.
struct DebugMoneyCase {
    const char* config;
    float coins;
    int gifts;
    size_t whyTips;  // "调试未开启": the press says why it gives nothing
};

class DebugMoneyTest : public HudTest, public ::testing::WithParamInterface<DebugMoneyCase> {};

// A gift adds 9999999 to both coins and diamonds. Starting from 100, the first press brings the
// coins to 10000099, so the second is over the threshold and gives nothing.
TEST_P(DebugMoneyTest, GiftNeedsTheDebugFlagAndCoinsBelowIt) {
    const DebugMoneyCase& c = GetParam();
    SaveMoney(c.coins);
    BuildHud();
    Config(c.config);
    hud.coin->DoDebugMoney();
    hud.coin->DoDebugMoney();  // the second press finds the coins above the threshold
    EXPECT_EQ(events.money.size(), static_cast<size_t>(c.gifts));
    EXPECT_EQ(PlayerState::GetDiamond(), c.gifts * 9999999);
    EXPECT_FLOAT_EQ(PlayerState::GetMoney(), c.coins + static_cast<float>(c.gifts) * 9999999.f);
    EXPECT_EQ(std::count(events.tips.begin(), events.tips.end(), "调试未开启"), c.whyTips);
}

// With the flag off, both presses only show the tip. With it on, 9999999 coins are already too
// many, and that refusal is silent; 100 coins get one gift.
INSTANTIATE_TEST_SUITE_P(Cases, DebugMoneyTest,
                         ::testing::Values(DebugMoneyCase{R"({"isDebug":false})", 100.f, 0, 2},
                                           DebugMoneyCase{R"({"isDebug":true})", 9999999.f, 0, 0},
                                           DebugMoneyCase{R"({"isDebug":true})", 100.f, 1, 0}));

class TipsTest : public HudTest {};

// The second tip replaces the first at once, with no queue. The popup grows from a tenth of its
// size, holds, then shrinks and hides; the last two waits bracket the moment it disappears.
TEST_F(TipsTest, TwoTipsInOneFrameShowTheSecondGrowingFromSmallAndHide21SecondsLater) {
    BuildHud();
    EXPECT_FALSE(hud.tips->visible());
    EventManager::DispatchEvent(ShowTipsEvent, std::string("金币不足"));
    EventManager::DispatchEvent(ShowTipsEvent, std::string("钻石不足"));
    EXPECT_TRUE(hud.tips->visible());
    EXPECT_EQ(hud.tips->text(), "钻石不足");
    EXPECT_FLOAT_EQ(hud.tips->transform().localScale().x, 0.1f);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(hud.tips->transform().localScale().x, 1.f);  // grown, holding
    Seconds(1.6);
    EXPECT_TRUE(hud.tips->visible());  // 2.05 s
    Seconds(0.1);
    EXPECT_FALSE(hud.tips->visible());  // 2.15 s
}

// A new tip must cancel what is left of the old one's animation and start over with its own full
// time.
TEST_F(TipsTest, TipDuringTheHoldRestartsTheGrowAndTheOldShrinkNeverRuns) {
    BuildHud();
    EventManager::DispatchEvent(ShowTipsEvent, std::string("已满级"));
    Seconds(1.0);  // holding at full size
    EventManager::DispatchEvent(ShowTipsEvent, std::string("解锁新关卡"));
    EXPECT_FLOAT_EQ(hud.tips->transform().localScale().x, 0.1f);
    // 2.5 s after the first tip and 1.5 s after the second, so only the second one's timing
    // explains a popup still at full size.
    Seconds(1.5);  // the first tip would have shrunk and hidden by now
    EXPECT_TRUE(hud.tips->visible());
    EXPECT_EQ(hud.tips->text(), "解锁新关卡");
    EXPECT_FLOAT_EQ(hud.tips->transform().localScale().x, 1.f);
    // Now the second tip is 2.2 s old, just past the time at which a tip has hidden itself.
    Seconds(0.7);
    EXPECT_FALSE(hud.tips->visible());
}

}  // namespace
}  // namespace hud_test
