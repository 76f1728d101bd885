// The skin shop's solid panel covers most of the screen: the world under it is left out,
// and so are the dimming and the frame drawn before it, while the picture stays the same.
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "platform/sdl/RenderSavings.h"
#include "render/FarmFixture.h"
#include "render/OffscreenWindow.h"

namespace {

std::vector<uint8_t> Drawn(GameWindow& w, FarmFixture& farm, bool hideUnderUi) {
    RenderSavings savings;
    savings.hideUnderUi = hideUnderUi;
    w.SetRenderSavings(savings);
    w.Render(*farm.scene);
    return w.ReadPixels();
}

}  // namespace

TEST(ShopCover, TheWorldUnderTheOpenShopIsLeftOutAndThePictureIsTheSame) {
    GameWindow& w = OffscreenWindow();
    const glm::ivec2 before = w.size();
    FarmFixture farm;
    farm.farm.car.root->transform().SetPosition({5.f, 0.f, 8.f});  // in the farmyard
    farm.Frames(180);
    w.Resize({540, 960});
    w.Render(*farm.scene);
    // The HUD alone has no solid panel of that size.
    EXPECT_LT(w.figures().hiddenPixels, 540 * 960 / 10);

    EventManager::DispatchEvent(ShopShowEvent);
    farm.Frames(30);  // its opening animation
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
        w.Resize(size);
        farm.Frames(2);  // laid out again for the size
        const std::vector<uint8_t> shown = Drawn(w, farm, false);
        const std::vector<uint8_t> hidden = Drawn(w, farm, true);
        EXPECT_GT(w.figures().hiddenPixels, static_cast<long long>(size.x) * size.y / 2) << size.x;
        EXPECT_TRUE(shown == hidden) << "the shop's picture changed at " << size.x;
    }
    w.Resize(before);
}
