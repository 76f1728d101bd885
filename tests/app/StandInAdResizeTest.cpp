// The desktop stand-in ads after a resize of the window: the interstitial and
// its close button stand where the ad layer puts them on the new screen at
// once, before any frame, so a click right after the resize closes the ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BotFixture.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/desktop/DesktopAdView.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiRect.h"

namespace {

// Where the layer's fractions of the screen (top-left origin) fall, in pixels from the
// bottom-left: low corner, high corner.
std::pair<Vec2, Vec2> Pixels(const AdRect& a, Vec2 screen) {
    return {{a.x * screen.x, (1.f - a.y - a.h) * screen.y},
            {(a.x + a.w) * screen.x, (1.f - a.y) * screen.y}};
}

std::pair<Vec2, Vec2> Drawn(const UiRect& rect) {
    const CanvasScaler* canvas = rect.canvas();
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Vec2& c : rect.CanvasCorners()) {
        lo = glm::min(lo, canvas->CanvasToScreen(c));
        hi = glm::max(hi, canvas->CanvasToScreen(c));
    }
    return {lo, hi};
}

TEST(StandInAdResize, TheInterstitialAndItsCloseButtonFollowTheNewScreenAtOnce) {
    TempFolder data{"hayfield-adresize"};
    auto session = std::make_unique<GameSession>(DesktopAdsTestOptions(data.path()));
    session->scene().touch().SetScreenSize(540.f, 960.f);
    session->StepSeconds(1.5);  // the loading screen closes with its interstitial
    session->StepSeconds(3.0);  // and its close button shows
    const auto overlays = session->desktopAds()->Overlays();
    const auto shown = std::find_if(overlays.begin(), overlays.end(), [](const AdOverlay& a) {
        return a.kind == AdOverlayKind::Interstitial;
    });
    ASSERT_NE(shown, overlays.end());
    ASSERT_TRUE(shown->closeButton);
    GameObject* panel = session->scene().Find(std::string(kDesktopAdsRoot) + "/Interstitial");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    GameObject* close = panel->Find("CloseBtn");
    ASSERT_TRUE(close && close->activeInHierarchy());

    for (const Vec2 screen : {Vec2{1200.f, 900.f}, Vec2{432.f, 1008.f}}) {
        session->scene().touch().SetScreenSize(screen.x, screen.y);  // no frame after it
        for (const auto& [rect, area] :
             {std::pair{panel, shown->area}, std::pair{close, shown->closeArea}}) {
            const auto [lo, hi] = Drawn(*rect->GetComponent<UiRect>());
            const auto [wantLo, wantHi] = Pixels(area, screen);
            EXPECT_NEAR(lo.x, wantLo.x, 0.5f) << rect->Path() << " at " << screen.x;
            EXPECT_NEAR(lo.y, wantLo.y, 0.5f) << rect->Path() << " at " << screen.x;
            EXPECT_NEAR(hi.x, wantHi.x, 0.5f) << rect->Path() << " at " << screen.x;
            EXPECT_NEAR(hi.y, wantHi.y, 0.5f) << rect->Path() << " at " << screen.x;
        }
    }
}

}  // namespace
