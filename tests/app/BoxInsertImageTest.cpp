// The reward box view's insert image, in a headless session with the desktop ad
// layer the window uses: it comes half a second after the view opens and goes
// when the player closes the view, and a view closed sooner never shows one. A
// video taken while it is up covers it, in the picture and for the clicks.
#include <gtest/gtest.h>

#include <string>

#include "BotFixture.h"
#include "core/GameEvents.h"
#include "hud/BoxViewCtrl.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/ui/UiButton.h"

namespace {

class BoxInsertImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<GameSession>(DesktopAdsTestOptions(data.path()));
        session->StepFrames(2);
        session->StepSeconds(1.5);  // the loading screen closes with its interstitial
        session->desktopAds()->Close(AdOverlayKind::Interstitial);
        session->StepFrames(2);
    }
    const AdOverlay* Shown(AdOverlayKind kind) {
        overlays = session->desktopAds()->Overlays();
        for (const AdOverlay& a : overlays)
            if (a.kind == kind) return &a;
        return nullptr;
    }
    bool InsertImageShown() { return Shown(AdOverlayKind::InsertImage) != nullptr; }
    void PressClose() {
        GameObject* close = session->scene().Find("Hud/BoxView/Window/CloseBtn");
        ASSERT_TRUE(close && close->activeInHierarchy());
        close->GetComponent<UiButton>()->Click();
    }

    TempFolder data{"hayfield-boxinsert"};
    std::unique_ptr<GameSession> session;
    std::vector<AdOverlay> overlays;
};

TEST_F(BoxInsertImageTest, TheViewTakesItsInsertImageAlongWhenItCloses) {
    struct Case {
        const char* name;
        double openSeconds;  // before the player closes the view
        bool imageWhileOpen;
    };
    for (const Case& c : {Case{"open long enough", 1.0, true}, Case{"closed at once", 0.3, false},
                          Case{"opened again", 2.0, true}}) {
        SCOPED_TRACE(c.name);
        EventManager::DispatchEvent(OpenBoxViewEvent);
        session->StepSeconds(c.openSeconds);
        EXPECT_EQ(InsertImageShown(), c.imageWhileOpen);
        PressClose();
        session->StepSeconds(1.0);  // past the half second of a quick close
        EXPECT_FALSE(InsertImageShown()) << "the insert image outlived its view";
    }
}

// The strip's video taken with the insert image still up: the video is drawn
// over the image, and a click on the image's close button goes to the video.
TEST_F(BoxInsertImageTest, AVideoTakenOverTheInsertImageCoversIt) {
    EventManager::DispatchEvent(OpenBoxViewEvent);
    session->StepSeconds(1.0);
    ASSERT_TRUE(InsertImageShown());
    const AdRect close = Shown(AdOverlayKind::InsertImage)->closeArea;
    const Vec2 screen = session->scene().touch().screenSize();
    const Vec2 closePx{(close.x + close.w / 2) * screen.x,
                       (1.f - close.y - close.h / 2) * screen.y};
    const UiButton* closeBtn = UiRenderer::ButtonAt(session->scene(), closePx);
    ASSERT_NE(closeBtn, nullptr);
    EXPECT_EQ(closeBtn->gameObject().parent()->name(), "InsertImage");

    session->farm().hud.box->DoAddTimes(2);
    session->StepFrames(1);
    ASSERT_NE(Shown(AdOverlayKind::RewardedVideo), nullptr);
    EXPECT_EQ(UiRenderer::ButtonAt(session->scene(), closePx), nullptr)
        << "the insert image's close button is over the video";
}

}  // namespace
