// The upgrade panel: button states against the saved coins, buying by coins
// and by video, the top level, the tab bar, and the panel's open and close.
#include "HudFixture.h"
#include "core/BaseDataInfo.h"
#include "core/GameSettings.h"
#include "hud/BaseLevelCtrl.h"
#include "hud/MenuBtnCtrl.h"
#include "hud/UpSkillLevelCtrl.h"

namespace hud_test {
namespace {

class UpgradeTest : public HudTest {
  protected:
    // The same key names the row's object and its saved level, so a test can pass one string here
    // and to PlayerState.
    static std::string Row(const std::string& page, const std::string& key) {
        return "Hud/UpgradeView/Window/Rows/" + page + "/" + key;
    }
    void Open() {
        EventManager::DispatchEvent(UpSkillLevelShowEvent);
        Frames(1);  // the rows of a page start on the frame after it first shows
    }
};

TEST_F(UpgradeTest, CoinButtonExactlyWhenTheSavedCoinsCoverThePrice) {
    struct Case {
        float coins;
        bool coinBtn, adBtn;
    };
    // Half a coin short leaves the video button, while the exact price already counts as enough.
    const Case cases[] = {{399.5f, false, true}, {400.f, true, false}, {401.f, true, false}};
    BuildHud();
    Open();
    const std::string row = Row("Car", "carSpeedLev");  // level 0 costs 400
    Click("Hud/UpgradeView/Window/Tabs/Tab1");
    // The Car page first shows on this click, so its rows need a frame of their own to start.
    Frames(1);
    for (const Case& c : cases) {
        // The event carries a difference, not a total: going from 399.5 to 400 sends 0.5, and on
        // to 401 sends 1.
        EventManager::DispatchEvent(MoneyChgEvent, c.coins - PlayerState::GetMoney());
        EXPECT_EQ(Shown(row + "/BuyBtn"), c.coinBtn) << c.coins;
        EXPECT_EQ(Shown(row + "/AdBtn"), c.adBtn) << c.coins;
        EXPECT_EQ(Text(row + "/BuyBtn/Text"), "400");
    }
}

TEST_F(UpgradeTest, RowShowsItsLevelAndTheNextPriceGreyedWhileItCannotBePaid) {
    PlayerState::SetValue("sawNumLev", 3);
    SaveMoney(100.f);
    BuildHud();
    Open();
    const std::string row = Row("Saw", "sawNumLev");
    EXPECT_EQ(Text(row + "/Level/LevText"), "等级 3/20");
    EXPECT_TRUE(Shown(row + "/NeedPrice"));
    // The price is read, not written out, so the check that both labels agree survives a change of
    // the price list.
    const std::string price = Text(row + "/BuyBtn/Text");
    EXPECT_EQ(Text(row + "/NeedPrice/Text"), price);
    EventManager::DispatchEvent(MoneyChgEvent, 1e6f);
    EXPECT_FALSE(Shown(row + "/NeedPrice"));  // the coin button carries the price now
    EXPECT_TRUE(Shown(row + "/BuyBtn"));
    GameSettings::SetLanguage("en");
    EXPECT_EQ(Text(row + "/Level/LevText"), "Lv 3/20");
    EXPECT_EQ(Text(row + "/Title"), "More saws (+10 power)");
    // This moves the level in LevelData directly, with no purchase and no PlayerState::SetValue.
    // From 19, a single purchase reaches the top at 20.
    BaseDataInfo& item = LevelData::upLevelData("sawNumLev");
    item.nowLev = 19;
    EventManager::DispatchEvent(MoneyChgEvent, 1e9f);
    ASSERT_TRUE(Click(row + "/BuyBtn"));
    EXPECT_EQ(Text(row + "/Level/LevText"), "Max");
    EXPECT_FALSE(Shown(row + "/NeedPrice"));
}

TEST_F(UpgradeTest, BuyingTakesCoinsFirstThenRaisesSavesAndAnnouncesTheLevel) {
    SaveMoney(1000.f);
    BuildHud();
    Open();
    const std::string row = Row("Saw", "sawNumLev");
    // Both handlers write into one list, since two separate lists could not show which event came
    // first.
    std::vector<std::string> order;
    EventManager::AddEvent<float>("MoneyChgOverEvent", this, "o",
                                  std::function<void(float)>([&](float) { order.push_back("$"); }));
    EventManager::AddEvent<std::string>(
        "UpLevelEvent", this, "u",
        std::function<void(std::string)>([&](std::string) { order.push_back("lev"); }));
    ASSERT_TRUE(Click(row + "/BuyBtn"));
    // The first level costs 350, so 1000 leaves 650. That does not cover the next price of 875,
    // yet the coin button's label must already carry it.
    EXPECT_FLOAT_EQ(PlayerState::GetMoney(), 650.f);
    EXPECT_EQ(PlayerState::GetValue("sawNumLev", 0), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"$", "lev"}));
    EXPECT_EQ(events.upLevel, std::vector<std::string>{"sawNumLev"});
    EXPECT_EQ(Text(row + "/BuyBtn/Text"), "875");
    EXPECT_FLOAT_EQ(Fill(row + "/Level/Fill"), 1.f / 20.f);
    EXPECT_EQ(Text(row + "/Title"), "齿轮数量升级(+10战力)");
}

TEST_F(UpgradeTest, BuyingTheLastLevelHidesBothButtonsAndFillsTheBar) {
    struct Case {
        const char* page;
        const char* key;
        int maxLev;
    };
    // The saw count and prongs stop at 20 although their price lists are longer.
    const Case cases[] = {{"Saw", "sawNumLev", 20},
                          {"Saw", "sawProngsLev", 20},
                          {"Car", "carCapLev", 11},
                          {"Trolley", "trolleySpeedLev", 29}};
    // Each row starts one level below its top, at 19, 19, 10 and 28, so a single purchase finishes
    // it.
    for (const Case& c : cases) PlayerState::SetValue(c.key, c.maxLev - 1);
    SaveMoney(1e7f);
    BuildHud();
    Open();
    // Each tab is opened in turn and handles the cases of its own page. Tab 0 is already selected
    // after Open, so its click does nothing and the result is not checked.
    for (size_t tab = 0; tab < 3; ++tab) {
        Click("Hud/UpgradeView/Window/Tabs/Tab" + std::to_string(tab));
        for (const Case& c : cases) {
            // The folder in the path tells the page: "Rows/Car/carCapLev" holds "Car/" and so is
            // handled on tab 1 alone.
            if (Row(c.page, c.key)
                    .find(tab == 0   ? "Saw/"
                          : tab == 1 ? "Car/"
                                     : "Trolley/") == std::string::npos)
                continue;
            const std::string row = Row(c.page, c.key);
            ASSERT_TRUE(Click(row + "/BuyBtn")) << c.key;
            EXPECT_FALSE(Shown(row + "/BuyBtn")) << c.key;
            EXPECT_FALSE(Shown(row + "/AdBtn")) << c.key;
            EXPECT_FLOAT_EQ(Fill(row + "/Level/Fill"), 1.f) << c.key;
            EXPECT_EQ(PlayerState::GetValue(c.key, 0), c.maxLev) << c.key;
        }
    }
    // Earlier tips are dropped so that the comparison sees this press alone. The handler is called
    // directly because the button is hidden by now.
    events.tips.clear();
    hud.rows[0]->BuyBtnClick();  // at the top level: only the tip
    EXPECT_EQ(events.tips, std::vector<std::string>{"已满级"});
}

TEST_F(UpgradeTest, WithoutEnoughCoinsOnlyTheTipShows) {
    SaveMoney(349.f);
    BuildHud();
    Open();
    // The total is one coin short of the first price of 350, which hides the coin button. The
    // press goes straight to the handler, which must refuse by itself and leave coins and level
    // alone.
    hud.rows[0]->BuyBtnClick();
    EXPECT_EQ(events.tips, std::vector<std::string>{"金币不足"});
    EXPECT_TRUE(events.money.empty());
    EXPECT_TRUE(events.upLevel.empty());
}

TEST_F(UpgradeTest, VideoLevelRisesWhenTheVideoEndsAndAtOnceWithoutAHost) {
    BuildHud();
    Open();
    const std::string row = Row("Saw", "sawSpeedLev");
    ASSERT_TRUE(Click(row + "/AdBtn"));  // no host yet: granted at once
    EXPECT_EQ(PlayerState::GetValue("sawSpeedLev", 0), 1);
    EXPECT_TRUE(NativeMethods().empty());
    // From here a press only asks the host for the video; the level stays at 1 until
    // doVideoAdCallBack reports the end.
    StartNative();
    ASSERT_TRUE(Click(row + "/AdBtn"));
    EXPECT_EQ(NativeMethods(), std::vector<std::string>{"showVideoAd"});
    EXPECT_EQ(PlayerState::GetValue("sawSpeedLev", 0), 1);
    AdCtrl::doVideoAdCallBack();
    EXPECT_EQ(PlayerState::GetValue("sawSpeedLev", 0), 2);
    EXPECT_TRUE(events.money.empty());
}

TEST_F(UpgradeTest, VideoEndingAfterCoinsReachedTheTopGrantsNothing) {
    PlayerState::SetValue("carCapLev", 10);  // top level 11
    BuildHud();
    StartNative();
    Open();
    Click("Hud/UpgradeView/Window/Tabs/Tab1");
    const std::string row = Row("Car", "carCapLev");
    ASSERT_TRUE(Click(row + "/AdBtn"));  // 0 coins: the video button shows
    // The video is still pending. Coins take the row from 10 to 11 first, so the later callback
    // finds no level left to raise and must not save a 12.
    SaveMoney(1e6f);
    hud.rows[4]->BuyBtnClick();  // the top level by coins meanwhile
    ASSERT_EQ(PlayerState::GetValue("carCapLev", 0), 11);
    AdCtrl::doVideoAdCallBack();
    EXPECT_EQ(PlayerState::GetValue("carCapLev", 0), 11);
    EXPECT_EQ(LevelData::upLevelData("carCapLev").nowLev, 11);
    EXPECT_EQ(events.upLevel.size(), 1u);
    EXPECT_NO_THROW(hud.rows[4]->BindInfo());
}

TEST_F(UpgradeTest, OpeningRedrawsRowsWhoseCoinsChangedWhileHidden) {
    BuildHud();
    Open();
    const std::string row = Row("Saw", "sawNumLev");
    EXPECT_TRUE(Shown(row + "/AdBtn"));
    hud.upgrade->CloseView();
    // 500 covers the first price of 350, but the panel is closed, so reopening it has to swap the
    // buttons.
    EventManager::DispatchEvent(MoneyChgEvent, 500.f);
    Open();
    EXPECT_TRUE(Shown(row + "/BuyBtn"));
    EXPECT_FALSE(Shown(row + "/AdBtn"));
}

TEST_F(UpgradeTest, ClosingGivesCarAndCameraBackAndAsksForTheBoxes) {
    BuildHud();
    Open();
    EXPECT_TRUE(hud.upgrade->shown());
    hud.upgrade->CloseView();
    EXPECT_FALSE(hud.upgrade->shown());
    // The lists are compared whole, so opening and closing together may record just one event of
    // each kind.
    EXPECT_EQ(events.moveState, std::vector<bool>{true});
    EXPECT_EQ(events.cameraChg, std::vector<bool>{true});
    EXPECT_TRUE(scene.log().Contains("boxOpenFail3------------"));
}

TEST_F(UpgradeTest, RowWithAnUnknownKeyLogsOnceAndNeverLevelsUp) {
    BuildHud();
    GameObject* obj = scene.CreateObject("Stray", hud.canvas);
    auto* row = obj->AddComponent<BaseLevelCtrl>();
    row->keyId = "wingLev";
    Frames(1);
    // With this many coins, a lack of money cannot be what stops the purchase; only the unknown
    // key can.
    SaveMoney(1e6f);
    row->BuyBtnClick();
    row->AdBtnClick();
    row->BindInfo();
    EXPECT_TRUE(events.upLevel.empty());
    EXPECT_TRUE(events.money.empty());
    // Both presses and BindInfo run with the unknown key, yet one log line in total is allowed.
    EXPECT_EQ(scene.log().Count("--------dicError-------key:wingLev"), 1u);
}

TEST_F(UpgradeTest, TabBarSwitchesPagesAndIgnoresTheSelectedTab) {
    BuildHud();
    Open();
    const std::string tabs = "Hud/UpgradeView/Window/Tabs/Tab";
    EXPECT_FALSE(Click(tabs + "0"));  // the selected tab is not interactable
    // Calling the handler goes around the disabled button, so the tab bar itself must leave the
    // Saw page showing.
    hud.tabs->BtnClick(0);
    EXPECT_TRUE(Shown("Hud/UpgradeView/Window/Rows/Saw"));
    ASSERT_TRUE(Click(tabs + "2"));
    EXPECT_EQ(hud.tabs->nowSelect(), 2);
    EXPECT_FALSE(Shown("Hud/UpgradeView/Window/Rows/Saw"));
    EXPECT_TRUE(Shown("Hud/UpgradeView/Window/Rows/Trolley"));
    EXPECT_EQ(Obj(tabs + "2")->GetComponent<UiImage>()->sprite(), hud.tabs->selectSkin);
    EXPECT_EQ(Obj(tabs + "0")->GetComponent<UiImage>()->sprite(), hud.tabs->defaultSkin);
    EXPECT_TRUE(Obj(tabs + "0")->GetComponent<UiButton>()->interactable());
}

}  // namespace
}  // namespace hud_test
