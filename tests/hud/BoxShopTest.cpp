// Reward boxes and the skin shop.
#include <algorithm>

#include "HudFixture.h"
#include "hud/BoxCellBtnCtrl.h"
#include "hud/BoxCellCtrl.h"
#include "hud/BoxViewCtrl.h"
#include "hud/ShopItemCtrl.h"
#include "hud/ShopViewCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
#include "scene/HudSceneValues.h"

namespace hud_test {
namespace {

// Tests reach a box in two ways: Click(Box(i) + "/Btn") presses its button by path, while
// Cell(i)->OpenBox() calls the component directly.
class BoxTest : public HudTest {
  protected:
    BoxCellCtrl* Cell(int i) {
        return hud.box->boxList[static_cast<size_t>(i)]->GetComponent<BoxCellCtrl>();
    }
    std::string Box(int i) { return "Hud/BoxView/Window/Boxes/Box" + std::to_string(i); }
    // The frame after the event is part of the timing: the pulse test below counts it.
    void OpenView() {
        EventManager::DispatchEvent(OpenBoxViewEvent);
        Frames(1);
    }
};

// The first opening gives 3, after which 1 and 2 alternate. The HUD is built once for all five
// openings, because the turn is carried from one opening to the next.
TEST_F(BoxTest, FreeOpensPerOpeningAre3Then1And2ByTurns) {
    BuildHud();
    for (int expected : {3, 1, 2, 1, 2}) {
        OpenView();
        EXPECT_EQ(hud.box->GetFreeNum(), expected);
        hud.box->DoClose();
    }
    EXPECT_TRUE(scene.log().Contains("1剩余：3"));
}

// The first opening gives three free opens. Once boxes 0 to 2 have used them, each box still
// closed must swap its normal picture for the video one, while the strip that sells more opens
// stays.
TEST_F(BoxTest, OpenStopsTheCarAndUsingUpTheFreeOpensTurnsTheRestIntoVideoBoxes) {
    BuildHud();
    OpenView();
    EXPECT_TRUE(PlayerState::isInBoxView);
    // The whole list is compared, so the car must be stopped exactly once.
    EXPECT_EQ(events.moveState, std::vector<bool>{false});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click(Box(i) + "/Btn"));
    EXPECT_EQ(hud.box->GetFreeNum(), 0);
    for (int i = 3; i < hud_scene::kBoxCount; ++i) {
        EXPECT_TRUE(Cell(i)->isAd()) << i;
        EXPECT_TRUE(Shown(Box(i) + "/Btn/AdBox")) << i;
        EXPECT_FALSE(Shown(Box(i) + "/Btn/Box")) << i;
    }
    EXPECT_TRUE(Shown("Hud/BoxView/Window/Strip"));
    EXPECT_TRUE(Shown(Box(0) + "/CoinShow"));
    EXPECT_FALSE(Shown(Box(0) + "/Btn"));
    EXPECT_EQ(events.openBox, (std::vector<int>{0, 1, 2}));
}

// Twenty rounds over every box sample the payout, with both ends of 1 to 99 allowed. The saved
// total must grow by the number on the box: one that shows 40 adds 40.
TEST_F(BoxTest, EveryBoxPaysOneTo99CoinsAndTheCounterRisesByTheShownAmount) {
    BuildHud();
    for (int round = 0; round < 20; ++round) {
        OpenView();
        for (int i = 0; i < hud_scene::kBoxCount; ++i) {
            // Taken again for each box, so the difference below belongs to that box alone.
            const float before = PlayerState::GetMoney();
            Cell(i)->OpenBox();  // no host: video boxes open at once
            const int shown = std::stoi(Text(Box(i) + "/CoinShow/Text"));
            EXPECT_GE(shown, 1);
            EXPECT_LE(shown, 99);
            EXPECT_FLOAT_EQ(PlayerState::GetMoney() - before, static_cast<float>(shown));
        }
        hud.box->DoClose();
    }
}

// With the native side started, a video's reward waits for doVideoAdCallBack. The count goes 3, 0
// after three opens, still 0 after a video box, 2 after the strip's video, then 1 and 0.
TEST_F(BoxTest, StripVideoAddsFreeOpensAndAVideoBoxLeavesTheCountAtZero) {
    BuildHud();
    StartNative();
    OpenView();
    for (int i = 0; i < 3; ++i) Cell(i)->OpenBox();
    // The click only asks for the video; the box opens in the callback on the next line. It must
    // not take a free open, or the count would fall to -1.
    ASSERT_TRUE(Click(Box(3) + "/Btn"));  // a video box
    AdCtrl::doVideoAdCallBack();
    EXPECT_TRUE(Cell(3)->isOpen());
    EXPECT_EQ(hud.box->GetFreeNum(), 0);
    ASSERT_TRUE(Click("Hud/BoxView/Window/Strip/Add2"));
    // Still zero, because the two opens are granted when the video is finished, not when the
    // button is pressed.
    EXPECT_EQ(hud.box->GetFreeNum(), 0);
    AdCtrl::doVideoAdCallBack();
    EXPECT_EQ(hud.box->GetFreeNum(), 2);
    // Boxes 4 and 5 had already become video boxes, so the new free opens must turn them back.
    EXPECT_FALSE(Cell(4)->isAd());
    EXPECT_FALSE(Cell(5)->isAd());
    EXPECT_TRUE(Shown("Hud/BoxView/Window/Strip"));
    Cell(4)->OpenBox();
    EXPECT_EQ(hud.box->GetFreeNum(), 1);
    Cell(5)->OpenBox();
    EXPECT_FALSE(Shown("Hud/BoxView/Window/Strip")) << "no extra opens once every box is open";
}

// Without a native host a video counts as watched at once. The strip must outlast the free opens
// and go only when no closed box is left.
TEST_F(BoxTest, TheStripGoesWhenTheLastBoxIsOpenedByVideo) {
    BuildHud();
    OpenView();
    for (int i = 0; i < hud_scene::kBoxCount - 1; ++i) Cell(i)->OpenBox();  // no host: at once
    EXPECT_TRUE(Shown("Hud/BoxView/Window/Strip"));
    Cell(hud_scene::kBoxCount - 1)->OpenBox();
    EXPECT_FALSE(Shown("Hud/BoxView/Window/Strip"));
}

// The interval until the box view is offered again counts from closing it. Closing the upgrade
// view after 10 s must not bring it up, but closing it 30 s after must, so the interval lies
// between the two.
TEST_F(BoxTest, ClosingRestartsTheOfferIntervalAndAsksForTheInsertImage) {
    BuildHud();
    StartNative();
    OpenView();
    // The image is not asked for in the same call as the opening, so some time passes before the
    // native calls are read.
    Seconds(0.5);
    const auto calls = NativeMethods();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showInsertImg"), calls.end());
    hud.box->DoClose();
    EXPECT_FALSE(PlayerState::isInBoxView);
    EXPECT_EQ(events.moveState, (std::vector<bool>{false, true}));
    Seconds(10.0);
    EventManager::DispatchEvent(UpSkillLevelShowEvent);
    hud.upgrade->CloseView();
    EXPECT_EQ(events.openBoxView, 1);  // only the one opened here
    Seconds(20.0);
    EventManager::DispatchEvent(UpSkillLevelShowEvent);
    hud.upgrade->CloseView();
    EXPECT_EQ(events.openBoxView, 2);
    EXPECT_TRUE(hud.box->shown());
}

// The button first waits, then swings between 1 and 0.8. The bounds allow 0.013 of overshoot at
// either end, and the lowest value seen must be under 0.81, so a button that barely moves fails
// too.
TEST_F(BoxTest, BoxButtonPulsesBetweenFullAndFourFifthsAfterATenthOfASecond) {
    BuildHud();
    OpenView();
    auto* pulse = Cell(0)->cellBtnCtrl;
    EXPECT_FLOAT_EQ(pulse->nowScale(), 1.f);
    // OpenView already ran one frame, so these four make five, or 0.083 s, just under the tenth of
    // a second.
    Frames(4);  // 5 frames of 1/60 s since it was armed: still waiting
    EXPECT_FLOAT_EQ(pulse->nowScale(), 1.f);
    float low = 1.f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        low = std::min(low, pulse->nowScale());
        EXPECT_GE(pulse->nowScale(), 0.8f - 0.013f);
        EXPECT_LE(pulse->nowScale(), 1.f + 0.013f);
    }
    EXPECT_LT(low, 0.81f);
}

// Open() runs no frame afterwards, so the shop must have refreshed its items by the time the
// dispatch returns.
class ShopTest : public HudTest {
  protected:
    std::string Skin(int i) { return "Hud/ShopView/Window/Content/Skin" + std::to_string(i); }
    void Open() { EventManager::DispatchEvent(ShopShowEvent); }
};

// Nothing is saved beforehand: skin 0 has to count as owned and in use without an entry made by
// the test.
TEST_F(ShopTest, FirstStartOwnsAndUsesSkinZeroAndOffersTheOthers) {
    BuildHud();
    Open();
    EXPECT_TRUE(Shown(Skin(0) + "/InSelectText"));
    EXPECT_FALSE(Shown(Skin(0) + "/SelectBtn"));
    EXPECT_FALSE(Shown(Skin(0) + "/BuyBtn"));
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(Shown(Skin(i) + "/BuyBtn")) << i;
        EXPECT_TRUE(Shown(Skin(i) + "/AdBtn")) << i;
        EXPECT_FALSE(Shown(Skin(i) + "/SelectBtn")) << i;
        EXPECT_EQ(Text(Skin(i) + "/Cost/Text"), std::to_string(hud_scene::kSkinPrices[i]));
    }
}

// Having exactly the price must be enough and leaves 0 diamonds. The next purchase is then refused
// with the tip for too few diamonds.
TEST_F(ShopTest, BuyingWithExactlyThePriceSavesTheSkinAndOffersItsSelection) {
    // Saved before BuildHud, because the diamond counter takes its starting total when the HUD is
    // built.
    PlayerState::SetDiamond(hud_scene::kSkinPrices[2]);
    BuildHud();
    Open();
    ASSERT_TRUE(Click(Skin(2) + "/BuyBtn"));
    EXPECT_EQ(PlayerState::GetDiamond(), 0);
    EXPECT_FALSE(Shown(Skin(2) + "/AdBtn")) << "no video for a skin already owned";
    EXPECT_EQ(PlayerState::GetSkinDic().at("2"), true);
    // Buying must add to the saved skins, not replace them, so skin 0 is still there.
    EXPECT_EQ(PlayerState::GetSkinDic().at("0"), true);
    EXPECT_TRUE(Shown(Skin(2) + "/SelectBtn"));
    EXPECT_FALSE(Shown(Skin(2) + "/BuyBtn"));
    EXPECT_EQ(events.skinBuy, std::vector<int>{2});
    // The button can still be pressed without enough diamonds; the refusal comes as a tip.
    ASSERT_TRUE(Click(Skin(3) + "/BuyBtn"));  // 0 diamonds left
    EXPECT_EQ(events.tips, std::vector<std::string>{"钻石不足"});
}

// Selecting has to update two items at once, the new skin and the one it replaces. Reopening shows
// that the marks follow the saved id and not just the last click.
TEST_F(ShopTest, SelectingMovesTheInUseMarkAndSurvivesReopening) {
    PlayerState::SetSkinDic({{"0", true}, {"2", true}});
    BuildHud();
    Open();
    ASSERT_TRUE(Click(Skin(2) + "/SelectBtn"));
    EXPECT_EQ(PlayerState::GetNowUseSkinId(), 2);
    EXPECT_EQ(events.skinSelect, std::vector<int>{2});
    EXPECT_TRUE(Shown(Skin(2) + "/InSelectText"));
    EXPECT_FALSE(Shown(Skin(0) + "/InSelectText"));
    EXPECT_TRUE(Shown(Skin(0) + "/SelectBtn"));
    hud.shop->CloseView();
    Open();
    EXPECT_TRUE(Shown(Skin(2) + "/SelectImg"));
    EXPECT_TRUE(Shown(Skin(0) + "/SelectBtn"));
}

// SelectBtnClick is called directly because neither item shows its select button in this state, so
// a click by path could not reach it. Both calls must give their own tip and select nothing.
TEST_F(ShopTest, SelectTipsForTheSkinInUseAndForOneNotOwned) {
    BuildHud();
    Open();
    auto* inUse = Obj(Skin(0))->GetComponent<ShopItemCtrl>();
    auto* notOwned = Obj(Skin(1))->GetComponent<ShopItemCtrl>();
    inUse->SelectBtnClick();
    notOwned->SelectBtnClick();
    EXPECT_EQ(events.tips, (std::vector<std::string>{"不可重复选择", "未购买"}));
    EXPECT_TRUE(events.skinSelect.empty());
}

// An entry with the value false means not owned. The key alone is not enough, and the gift of skin
// 0 on a first start must not override it.
TEST_F(ShopTest, SavedSkinZeroNotOwnedIsBuyable) {
    PlayerState::SetSkinDic({{"0", false}});
    BuildHud();
    Open();
    EXPECT_TRUE(Shown(Skin(0) + "/BuyBtn"));
}

// No host is started, so the video pays at once. The move list holds a single true: closing hands
// the car back, and opening the shop by its event sends no stop.
TEST_F(ShopTest, VideoGivesFiveDiamondsAndClosingGivesTheCarBack) {
    BuildHud();
    Open();
    ASSERT_TRUE(Click("Hud/ShopView/Window/AdDiamondBtn"));
    EXPECT_EQ(PlayerState::GetDiamond(), 5);
    ASSERT_TRUE(Click("Hud/ShopView/Window/CloseBtn"));
    EXPECT_FALSE(hud.shop->shown());
    EXPECT_EQ(events.moveState, std::vector<bool>{true});
    EXPECT_EQ(events.cameraChg, std::vector<bool>{true});
}

}  // namespace
}  // namespace hud_test
