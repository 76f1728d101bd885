// The HUD on screens of every shape from 4:3 to 9:21, reached as a live
// resize reaches it (the HUD built at the reference size, then the screen
// size changed): every item and every view's buttons inside the screen, none
// in the banner's band, the bars at the top, the column at its side, the
// debug button just over the band.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HudFixture.h"
#include "hud/PauseCtrl.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "scene/HudSceneValues.h"

namespace hud_test {
namespace {

struct Box {
    Vec2 lo, hi;  // canvas units, origin at the screen's centre
};

Box BoxOf(const UiRect& r) {
    const auto c = r.CanvasCorners();
    return {glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
            glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]))};
}

bool Overlap(const Box& a, const Box& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

// Below a scroll view the content runs past the screen on purpose: the view clips it.
bool InsideScrollContent(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<UiScrollView>()) return true;
    return false;
}

// How far an item of the HUD may stand from the edge it holds (canvas units).
enum class Edge { Top, Left, Right, OverBanner };
struct Held {
    const char* path;
    Edge edge;
    float within;
};
constexpr std::array<Held, 7> kHeld{{
    {"Hud/TopBar/Coin", Edge::Top, 60.f},
    {"Hud/TopBar/Coin", Edge::Left, 60.f},
    {"Hud/SettingsBtn", Edge::Top, 60.f},
    {"Hud/SettingsBtn", Edge::Right, 60.f},
    {"Hud/TopBar/Load", Edge::Top, 300.f},
    {"Hud/Buffs/Buff1", Edge::Left, 60.f},
    {"Hud/DebugBtn", Edge::OverBanner, 60.f},
}};

// The always-on items, which must never cover one another.
constexpr std::array<const char*, 11> kBarItems{
    "Hud/TopBar/Coin", "Hud/TopBar/Diamond", "Hud/TopBar/Progress", "Hud/TopBar/Load",
    "Hud/SettingsBtn", "Hud/Buffs/Buff1",    "Hud/Buffs/Buff2",     "Hud/Buffs/Buff3",
    "Hud/Buffs/Buff4", "Hud/Buffs/Buff5",    "Hud/DebugBtn"};

class ScreenFit : public HudTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        BuildHud();
        const Vec2 px = GetParam();
        scene.touch().SetScreenSize(px.x, px.y);  // as the window does on a resize
        canvas = scene.Find("Hud")->GetComponent<CanvasScaler>();
        screen = canvas->CanvasSize();
        bandTop = -screen.y * 0.5f + screen.y * hud_scene::kBannerShare;
    }
    Box BoxAt(const std::string& path) { return BoxOf(*Obj(path)->GetComponent<UiRect>()); }

    // Every drawn item on screen now: inside the screen, buttons and words over the band.
    void CheckEverythingFits(const std::string& screenName) {
        std::vector<UiRect*> rects;
        canvas->gameObject().GetComponentsInChildren(rects);
        const Vec2 half = screen * 0.5f + Vec2(0.5f);
        for (UiRect* r : rects) {
            GameObject& o = r->gameObject();
            const bool drawn = o.GetComponent<UiImage>() || o.GetComponent<UiLabel>() ||
                               o.GetComponent<UiButton>() || o.GetComponent<UiScrollView>();
            if (!drawn || InsideScrollContent(o)) continue;
            const Box b = BoxOf(*r);
            EXPECT_TRUE(b.lo.x >= -half.x && b.lo.y >= -half.y && b.hi.x <= half.x &&
                        b.hi.y <= half.y)
                << screenName << ": " << o.Path() << " leaves the screen";
            if (o.GetComponent<UiButton>() || o.GetComponent<UiLabel>()) {
                EXPECT_GE(b.lo.y, bandTop - 0.5f)
                    << screenName << ": " << o.Path() << " reaches into the banner's band";
            }
        }
    }

    CanvasScaler* canvas = nullptr;
    Vec2 screen;          // canvas units
    float bandTop = 0.f;  // canvas y of the banner band's top edge
};

TEST_P(ScreenFit, TheBarsHoldTheirEdgesAndNeverCoverOneAnother) {
    for (const Held& h : kHeld) {
        const Box b = BoxAt(h.path);
        float gap = 0.f;
        switch (h.edge) {
            case Edge::Top:
                gap = screen.y * 0.5f - b.hi.y;
                break;
            case Edge::Left:
                gap = b.lo.x + screen.x * 0.5f;
                break;
            case Edge::Right:
                gap = screen.x * 0.5f - b.hi.x;
                break;
            case Edge::OverBanner:
                gap = b.lo.y - bandTop;
                break;
        }
        EXPECT_GE(gap, 0.f) << h.path << " past its edge";
        EXPECT_LE(gap, h.within) << h.path << " floats away from its edge";
    }
    EXPECT_NEAR((BoxAt("Hud/TopBar/Progress").lo.x + BoxAt("Hud/TopBar/Progress").hi.x) * 0.5f, 0.f,
                0.5f)
        << "the progress bar stays in the middle";
    for (size_t i = 0; i < kBarItems.size(); ++i)
        for (size_t j = i + 1; j < kBarItems.size(); ++j)
            EXPECT_FALSE(Overlap(BoxAt(kBarItems[i]), BoxAt(kBarItems[j])))
                << kBarItems[i] << " covers " << kBarItems[j];
}

TEST_P(ScreenFit, TheHudAndEveryViewFitInsideTheScreenAndClearOfTheBanner) {
    struct Screen {
        const char* name;
        const char* shown;  // the object that must be on screen when it is checked
        std::function<void()> open;
        int frames = 1;  // before the check; the loading screen of a scene with no map
                         // closes on its next frame
    };
    const Screen screens[] = {
        {"loading", "Hud/Loading", [] { EventManager::DispatchEvent(LoadingStartEvent); }, 0},
        {"hud and a tip", "Hud/Tips",
         [] { EventManager::DispatchEvent(ShowTipsEvent, std::string("金币不足")); }},
        {"upgrade panel", "Hud/UpgradeView/Window",
         [] { EventManager::DispatchEvent(UpSkillLevelShowEvent); }},
        {"shop", "Hud/ShopView/Window", [] { EventManager::DispatchEvent(ShopShowEvent); }},
        {"map view", "Hud/MapView/Scroll", [] { EventManager::DispatchEvent(MapShowEvent); }},
        {"buff offer", "Hud/BuffOffer/Window",
         [] { EventManager::DispatchEvent(ShowBuffViewEvent, 1); }},
        {"double sale", "Hud/DoubleSale/Window",
         [] { EventManager::DispatchEvent(ShowDoubleSaleViewEvent); }},
        {"boxes", "Hud/BoxView/Window", [] { EventManager::DispatchEvent(OpenBoxViewEvent); }},
        {"debug panel", "Hud/DebugView/Window",
         [] { EventManager::DispatchEvent(DebugShowEvent); }},
        {"settings", "Hud/SettingsView/Window", [this] { ASSERT_TRUE(Click("Hud/SettingsBtn")); }},
        {"pause", "Hud/PauseView/Window", [this] { hud.pause->PauseByPlayer(); }},
    };
    for (const Screen& s : screens) {
        s.open();
        Frames(s.frames);
        EXPECT_TRUE(Shown(s.shown)) << s.name;
        CheckEverythingFits(s.name);
    }
}

// A tall phone, the reference, phones and windows between, a square-ish and a 4:3 window.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFit,
                         ::testing::Values(Vec2{800, 900}, Vec2{400, 1000}, Vec2{540, 700},
                                           Vec2{540, 960}, Vec2{720, 1280}, Vec2{1200, 900},
                                           Vec2{432, 1008}, Vec2{1080, 1920}),
                         [](const ::testing::TestParamInfo<Vec2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace hud_test
