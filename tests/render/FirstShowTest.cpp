// The views a player opens after the first loading screen find what they draw ready: a
// world program built or a portrait taken on a view's first frame costs the frame thread
// tens of milliseconds (the first portrait about 75 ms), so both happen under the loading
// screen.
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "level/LoadingViewCtrl.h"
#include "render/FarmFixture.h"
#include "render/OffscreenWindow.h"

TEST(FirstShow, AfterTheLoadingScreenTheViewsBuildNoProgramAndTakeNoPortrait) {
    FarmFixture farm;
    GameWindow& w = OffscreenWindow();
    auto frame = [&] {
        farm.Frames(1);
        w.Render(*farm.scene);
    };
    frame();
    for (int i = 0; i < 600 && farm.farm.hud.loading->shown(); ++i) frame();
    ASSERT_FALSE(farm.farm.hud.loading->shown());
    for (int i = 0; i < 30; ++i) frame();  // the first drive's field, the HUD
    const int programs = w.worldProgramsBuilt(), portraits = w.portraitTakes();

    for (const auto* open : {&ShopShowEvent, &UpSkillLevelShowEvent, &MapShowEvent}) {
        EventManager::DispatchEvent(*open);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_EQ(w.worldProgramsBuilt(), programs) << open->Name();
        EXPECT_EQ(w.portraitTakes(), portraits) << open->Name();
    }
}
