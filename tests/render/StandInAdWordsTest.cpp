// The desktop stand-in ads as the window draws them: every button's caption and
// every title fits its rect on one line, in Chinese and in English, with the
// font the window draws with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTexts.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/desktop/DesktopAdView.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/services/NativeCallbacks.h"
#include "platform/services/WallClock.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "render/OffscreenWindow.h"

namespace {

// Labels that must stay on one line: the captions of buttons and the titles.
bool OneLiner(const UiLabel& label) {
    const GameObject& o = label.gameObject();
    return o.name() == "Title" || o.name() == "Countdown" ||
           (o.parent() && o.parent()->GetComponent<UiButton>());
}

TEST(StandInAdWords, EveryCaptionAndTitleFitsOnOneLineInBothLanguages) {
    OffscreenWindow();  // the GL context the renderer's atlas needs
    UiRenderer ui(HAYFIELD_FONT_FILE);
    for (const char* language : {"zh", "en"}) {
        Scene scene(1);
        scene.cameras().SetScreenSize(540.f, 960.f);
        GameTimeClock clock([&scene] { return scene.time(); });
        NativeCallbacks callbacks;
        DesktopAdLayer ads(clock, callbacks, {.initDelayMs = 0});
        DesktopAdView* view = MakeDesktopAdView(scene, ads);
        view->translate = [language](const std::string& zh) { return GameTexts::In(language, zh); };
        for (const char* method : {"showNativeBannerAd", "showNativeBigAd", "showVideoAd",
                                   "showInsertImg", "showAgreedmentView"})
            ads.Call(method, {});
        ads.Call("showNativeInterAd222", {"0", "False", "1000"});
        scene.Step(Scene::kHeadlessFrame);

        std::vector<UiLabel*> labels;
        scene.Find(kDesktopAdsRoot)->GetComponentsInChildren(labels);
        int checked = 0;
        for (UiLabel* label : labels) {
            if (!label->gameObject().activeInHierarchy() || label->text().empty() ||
                !OneLiner(*label))
                continue;
            ++checked;
            EXPECT_EQ(ui.LineCount(*label), 1) << language << ": " << label->gameObject().Path()
                                               << " \"" << label->text() << "\" wraps";
        }
        EXPECT_GT(checked, 0) << "no stand-in ad was on screen";
        const GameObject* skip = scene.Find("DesktopAds/RewardedVideo/SkipBtn/Text");
        ASSERT_NE(skip, nullptr);
        EXPECT_TRUE(skip->activeInHierarchy()) << "the video shows its skip button";
    }
}

}  // namespace
