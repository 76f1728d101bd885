// The views that ask for a big native ad, opened in a headless session with the
// desktop ad layer the window uses: the stand-in ad appears where the layer puts
// it, inside the view's band kept free for it, and covers none of the view's
// buttons, on the two phone sizes the game was played at and on a wide and a
// tall window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BotFixture.h"
#include "core/GameEvents.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
#include "hud/ShopViewCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/desktop/DesktopAdView.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"

namespace {

struct ScreenBox {  // screen pixels, origin bottom-left
    Vec2 lo, hi;
    bool Meets(const ScreenBox& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
    bool Holds(const ScreenBox& o, float slack) const {
        return o.lo.x >= lo.x - slack && o.lo.y >= lo.y - slack && o.hi.x <= hi.x + slack &&
               o.hi.y <= hi.y + slack;
    }
};

ScreenBox OnScreen(const UiRect& rect) {
    const CanvasScaler* canvas = rect.canvas();
    ScreenBox box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2& c : rect.CanvasCorners()) {
        const Vec2 px = canvas->CanvasToScreen(c);
        box.lo = glm::min(box.lo, px);
        box.hi = glm::max(box.hi, px);
    }
    return box;
}

struct AdView {
    const char* name;  // under Hud/
    std::function<void()> open, close;
};

class NativeAdBandTest : public ::testing::TestWithParam<glm::ivec2> {
  protected:
    void SetUp() override {
        session = std::make_unique<GameSession>(DesktopAdsTestOptions(data.path()));
        session->scene().touch().SetScreenSize(static_cast<float>(GetParam().x),
                                               static_cast<float>(GetParam().y));
        session->StepFrames(2);
        // A big ad with every view (the shortest interval) and, after the launch's
        // interstitial, no other interstitial or reward box to come between.
        session->Respond("config", 200,
                         R"({"nativeBigDelayTime":1000,"nativeInsertDelayTime":3600000,)"
                         R"("rewardViewDelayTime":3600000,"delayShowTime":0})");
        session->StepSeconds(1.5);  // the loading screen closes with its interstitial
        session->desktopAds()->Close(AdOverlayKind::Interstitial);
        session->StepFrames(2);
    }
    bool BigAdShown() {
        const auto shown = session->desktopAds()->Overlays();
        return std::any_of(shown.begin(), shown.end(),
                           [](const AdOverlay& a) { return a.kind == AdOverlayKind::BigPanel; });
    }
    GameObject* Find(const std::string& path) { return session->scene().Find(path); }

    TempFolder data{"hayfield-adband"};
    std::unique_ptr<GameSession> session;
};

TEST_P(NativeAdBandTest, TheBigAdStandsInTheViewsBandAndCoversNoButton) {
    HudObjects& hud = session->farm().hud;
    const AdView views[] = {
        {"UpgradeView", [] { EventManager::DispatchEvent(UpSkillLevelShowEvent); },
         [&] { hud.upgrade->CloseView(); }},
        {"ShopView", [] { EventManager::DispatchEvent(ShopShowEvent); },
         [&] { hud.shop->CloseView(); }},
        {"BuffOffer", [] { EventManager::DispatchEvent(ShowBuffViewEvent, 1); },
         [&] { hud.buffOffer->OnClose(); }},
        {"DoubleSale", [] { EventManager::DispatchEvent(ShowDoubleSaleViewEvent); },
         [&] { hud.doubleSale->CloseView(); }},
    };
    for (const AdView& v : views) {
        SCOPED_TRACE(v.name);
        session->StepSeconds(1.1);  // the big ads' interval
        v.open();
        session->StepSeconds(3.2);  // every button shown (the double sale's close comes late)
        ASSERT_TRUE(BigAdShown()) << "the view asked for no big native ad";
        const GameObject* panel = Find(std::string(kDesktopAdsRoot) + "/BigPanel");
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        const ScreenBox ad = OnScreen(*panel->GetComponent<UiRect>());

        GameObject* view = Find("Hud/" + std::string(v.name));
        const GameObject* band = view->Find("AdBand");
        ASSERT_NE(band, nullptr) << "the view keeps no band for its ad";
        EXPECT_TRUE(OnScreen(*band->GetComponent<UiRect>()).Holds(ad, 1.f))
            << "the ad stands outside the view's band";

        std::vector<UiButton*> buttons;
        view->GetComponentsInChildren(buttons);
        int shown = 0;
        for (UiButton* b : buttons) {
            if (!b->gameObject().activeInHierarchy()) continue;
            ++shown;
            EXPECT_FALSE(OnScreen(*b->gameObject().GetComponent<UiRect>()).Meets(ad))
                << b->gameObject().Path() << " is under the native ad";
        }
        EXPECT_GT(shown, 1) << "the view shows its buttons";
        v.close();
        session->StepFrames(2);
        EXPECT_FALSE(BigAdShown()) << "the view left its ad behind";
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, NativeAdBandTest,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 1280},
                                           glm::ivec2{800, 900}, glm::ivec2{400, 1000}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
