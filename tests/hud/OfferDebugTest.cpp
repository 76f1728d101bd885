// The double-sale offer, the debug panel and the start button.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HudFixture.h"
#include "car/MoveCtrl.h"
#include "hud/BoxViewCtrl.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
#include "hud/StartBtnCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "scene/HudSceneValues.h"

namespace hud_test {
namespace {

// Drives the HUD through events and button clicks, then checks what each view shows, which events
// it sends and what it asks of the native host. A test calls BuildHud first, because its launch
// frame lets every view hide itself before one is opened. Time passes only when Frames or Seconds
// steps the scene, and the ad bridge's clock follows that same game time. The recorded events pile
// up over a whole test, so an expected list covers everything sent since its start, while reading
// the native calls empties their list.
class DoubleSaleTest : public HudTest {
  protected:
    const std::string close = "Hud/DoubleSale/Window/CloseBtn";
};

// The two waits bracket the limit: at 2.9 s the button is still hidden, at 3.1 s it is there. The
// 0.1 s on either side leaves room for time moving in whole frames.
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
    // This is 3.5 s after the first opening but only 1.5 s after the second. A delay left running
    // from the first opening would have ended at 3.0 s and shown the button by now.
    EXPECT_FALSE(Shown(close));
    Seconds(1.6);
    EXPECT_TRUE(Shown(close));
}

TEST_F(DoubleSaleTest, AuditModeShowsTheCloseButtonAtOnce) {
    BuildHud();
    // The configuration has to be in before the view opens. No frame runs after the dispatch, so
    // the button must already be visible when the dispatch returns.
    Config(R"({"inAudit":true})");
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    EXPECT_TRUE(Shown(close));
}

TEST_F(DoubleSaleTest, VideoSetsTheBonusAndClosesClosingWithoutItChangesNothing) {
    BuildHud();
    StartNative();
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    // Click refuses a hidden button, so the three-second delay must pass first.
    Seconds(3.1);
    ASSERT_TRUE(Click(close));
    EXPECT_FALSE(PlayerState::doubleSaleBuff);
    EXPECT_TRUE(events.money.empty());
    EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
    ASSERT_TRUE(Click("Hud/DoubleSale/Window/AdBtn"));
    EXPECT_TRUE(hud.doubleSale->shown());  // until the video ends
    // The recording host plays no video, so the test itself reports the end of it.
    AdCtrl::doVideoAdCallBack();
    EXPECT_TRUE(PlayerState::doubleSaleBuff);
    EXPECT_FALSE(hud.doubleSale->shown());
    // Two openings each stop the car and two closings each release it, one by the button and one
    // by the video. A missing or doubled event would change the list.
    EXPECT_EQ(events.moveState, (std::vector<bool>{false, true, false, true}));
}

// Each view that asked for a big native ad hides it when it closes, so it is not
// left over the view that comes next (the reward boxes).
TEST_F(DoubleSaleTest, EveryViewWithABigAdHidesItWhenItCloses) {
    BuildHud();
    StartNative();
    // The closers call the views directly, so no round depends on a close button that appears
    // late.
    const struct {
        const char* name;
        std::function<void()> open, close;
    } views[] = {
        {"double sale", [] { EventManager::DispatchEvent(ShowDoubleSaleViewEvent); },
         [this] { hud.doubleSale->CloseView(); }},
        {"buff offer", [] { EventManager::DispatchEvent(ShowBuffViewEvent, 2); },
         [this] { hud.buffOffer->OnClose(); }},
        {"upgrade panel", [] { EventManager::DispatchEvent(UpSkillLevelShowEvent); },
         [this] { hud.upgrade->CloseView(); }},
    };
    for (const auto& v : views) {
        AdCtrl::SetBoxShowTime();
        Seconds(31.0);  // the reward boxes are due: closing the view opens them
        v.open();
        Frames(1);
        // The player closes the interstitial the buff offer came with: the boxes wait for it.
        if (AdCtrl::isAdStand()) AdCtrl::doHideNativeCallBack("interstitial");
        // Reading the calls also drops them, so the list taken after closing holds only what the
        // closing caused. Otherwise an earlier hide call could satisfy the check.
        NativeMethods();  // what opening asked for
        v.close();
        EXPECT_TRUE(hud.box->shown()) << v.name;
        const auto calls = NativeMethods();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "hideNativeBigAd"), calls.end()) << v.name;
        // The boxes must be hidden again before the next round, or its shown() check could pass on
        // this round's opening.
        hud.box->DoClose();
    }
}

class DebugTest : public HudTest {
  protected:
    // The car's controller has to exist before BuildHud, which hands its pointer to the HUD. A
    // bare object with only MoveCtrl is enough for these tests.
    void SetUp() override {
        HudTest::SetUp();
        move = scene.CreateObject("Car")->AddComponent<MoveCtrl>();
        BuildHud({.moveCtrl = move});
    }
    MoveCtrl* move = nullptr;
};

// The turning time starts at 0.15, so two steps up give 0.15 + 0.05 + 0.05 = 0.25 and one step
// down gives 0.2. The label drops trailing zeros: "0.2", not "0.20".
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
    // The level is stored without any event, so the label can change only if the panel reads the
    // value again in its next frame.
    PlayerState::SetValue("carSpeedLev", 1);
    Frames(1);
    EXPECT_EQ(Text("Hud/DebugView/Window/ShowText"), "6.3(310)");
    ASSERT_TRUE(Click("Hud/DebugView/Window/CloseBtn"));
    // With the panel closed the label keeps its old text through two frames, although the stored
    // level has moved on.
    PlayerState::SetValue("carSpeedLev", 2);
    Frames(2);
    EXPECT_EQ(Text("Hud/DebugView/Window/ShowText"), "6.3(310)");
}

TEST_F(DebugTest, TheRenderersFiguresReadToATenthOfAMillisecond) {
    auto* stats = scene.Find("Hud/DebugView")->GetComponent<RenderStats>();
    ASSERT_NE(stats, nullptr);
    EventManager::DispatchEvent(DebugShowEvent);
    // The cases pin the rounding: 8.519925 goes down to 8.5, 16.66 goes up to 16.7 where cutting
    // off would give 16.6, and zero still shows its decimal.
    for (const auto& [ms, text] :
         std::vector<std::pair<float, std::string>>{{8.519925f, "29 draws  8.5 ms"},
                                                    {16.66f, "29 draws  16.7 ms"},
                                                    {0.f, "29 draws  0.0 ms"}}) {
        stats->drawCalls = 29;
        stats->frameMs = ms;
        Frames(1);
        EXPECT_EQ(Text("Hud/DebugView/Window/RenderText"), text);
    }
}

TEST_F(DebugTest, NextMapIsTheMapPlayedNowPlusOneAndStartOnlyLogs) {
    PlayerState::nowStayLevel = 3;
    ASSERT_TRUE(Click("Hud/DebugBtn"));
    ASSERT_TRUE(Click("Hud/DebugView/Window/NextBtn"));
    EXPECT_EQ(events.mapChg, std::vector<int>{4});
    EXPECT_EQ(events.loadingStart, 1) << "the trip goes through the loading screen";
    EXPECT_FALSE(hud.debug->shown());
    PlayerState::nowStayLevel = PlayerState::mapLevMax;  // no map after the last
    // Called directly because the first trip closed the panel, and a click on its hidden button
    // would be refused. The list still holding only 4 shows that no second map change was sent.
    hud.debug->GoNextLevel();
    EXPECT_EQ(events.mapChg, std::vector<int>{4});
    EXPECT_EQ(events.tips.back(), "已是最后一关");
    hud.start->DoStart();
    EXPECT_TRUE(scene.log().Contains("-------------start-----------"));
}

// The panel's lines stand apart: the renderer's figures never cross the title bar
// or another label.
TEST_F(DebugTest, NoTwoLabelsOfThePanelOverlap) {
    ASSERT_TRUE(Click("Hud/DebugBtn"));
    std::vector<std::pair<std::string, std::array<Vec2, 4>>> boxes;
    for (const char* name : {"Title", "ShowText", "NumText", "RenderText", "NextBtn", "StartBtn"}) {
        GameObject* o = scene.Find(std::string("Hud/DebugView/Window/") + name);
        ASSERT_NE(o, nullptr) << name;
        boxes.emplace_back(name, o->GetComponent<UiRect>()->CanvasCorners());
    }
    // Takes the smallest x and y of all four corners, so the order of the corners does not matter.
    auto lo = [](const std::array<Vec2, 4>& c) {
        return glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    };
    auto hi = [](const std::array<Vec2, 4>& c) {
        return glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    };
    // Starting j after i compares each pair once and no label with itself: six boxes make 15
    // pairs.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const auto &a = boxes[i].second, &b = boxes[j].second;
            // Two boxes are apart when one ends before the other begins on either axis. Edges that
            // just touch count as apart.
            const bool apart = hi(a).y <= lo(b).y || hi(b).y <= lo(a).y || hi(a).x <= lo(b).x ||
                               hi(b).x <= lo(a).x;
            EXPECT_TRUE(apart) << boxes[i].first << " overlaps " << boxes[j].first;
        }
}

// The banner's band at the bottom of the screen holds no button and no label of
// the HUD or of any view, so the banner never covers one.
TEST_F(DebugTest, NoButtonOrLabelStandsInTheBannersBand) {
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"hud", [] {}},
        {"debug panel", [] { EventManager::DispatchEvent(DebugShowEvent); }},
        {"upgrade panel", [] { EventManager::DispatchEvent(UpSkillLevelShowEvent); }},
        {"shop", [] { EventManager::DispatchEvent(ShopShowEvent); }},
        {"map view", [] { EventManager::DispatchEvent(MapShowEvent); }},
        {"buff offer", [] { EventManager::DispatchEvent(ShowBuffViewEvent, 1); }},
        {"double sale", [] { EventManager::DispatchEvent(ShowDoubleSaleViewEvent); }},
        {"boxes", [] { EventManager::DispatchEvent(OpenBoxViewEvent); }},
        {"tip over the views",
         [this] {
             EventManager::DispatchEvent(ShowTipsEvent, std::string("钻石不足"));
             Seconds(0.5);  // grown to its full size
         }},
    };
    GameObject* canvas = scene.Find("Hud");
    ASSERT_NE(canvas, nullptr);
    // Nothing is closed between rounds, so a view that stays open is checked again together with
    // the later ones.
    for (const auto& [name, open] : screens) {
        open();
        Frames(1);
        std::vector<UiRect*> rects;
        canvas->GetComponentsInChildren(rects);
        for (UiRect* r : rects) {
            GameObject& o = r->gameObject();
            // Hidden objects and plain pictures are passed over, so a background may reach into
            // the band.
            if (!o.activeInHierarchy() ||
                (!o.GetComponent<UiButton>() && !o.GetComponent<UiLabel>()))
                continue;
            const auto c = r->CanvasCorners();
            const float low = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
            const float screenBottom = -960.f;  // the canvas's centre is its origin
            // The band starts at the bottom edge, -960 on a canvas 1920 units high. An element may
            // dip half a unit into it, which absorbs rounding in the layout.
            EXPECT_GE(low, screenBottom + hud_scene::kBannerBand - 0.5f)
                << name << ": " << o.Path() << " reaches into the banner's band";
        }
    }
}

}  // namespace
}  // namespace hud_test
