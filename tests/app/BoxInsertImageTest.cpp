// The reward box view's insert image, in a headless session with the desktop ad
// layer the window uses: it comes half a second after the view opens and goes
// when the player closes the view, and a view closed sooner never shows one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BotFixture.h"
#include "core/GameEvents.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"

namespace {

class BoxInsertImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppOptions o = BotTestOptions(data.path());
        o.bot = false;
        o.native = NativeMode::Desktop;
        session = std::make_unique<GameSession>(o);
        session->StepFrames(2);
        session->StepSeconds(1.5);  // the loading screen closes with its interstitial
        session->desktopAds()->Close(AdOverlayKind::Interstitial);
        session->StepFrames(2);
    }
    bool InsertImageShown() {
        const auto shown = session->desktopAds()->Overlays();
        return std::any_of(shown.begin(), shown.end(),
                           [](const AdOverlay& a) { return a.kind == AdOverlayKind::InsertImage; });
    }
    void PressClose() {
        GameObject* close = session->scene().Find("Hud/BoxView/Window/CloseBtn");
        ASSERT_TRUE(close && close->activeInHierarchy());
        close->GetComponent<UiButton>()->Click();
    }

    TempFolder data{"hayfield-boxinsert"};
    std::unique_ptr<GameSession> session;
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

}  // namespace
