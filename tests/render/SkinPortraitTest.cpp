// The shop's pictures of the skins, taken from the car model offscreen: each skin's
// picture is drawn once, each row shows its own skin's car, and a retake draws only
// that picture again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/render/PortraitStudio.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/PortraitSheet.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "render/FarmFixture.h"
#include "render/OffscreenWindow.h"
#include "scene/CarSceneValues.h"

namespace {

using Pixels = std::vector<uint8_t>;

// Rows count downwards here: lo is the smallest x and y over the rect's corners, and hi is the
// largest.
struct Box {
    glm::ivec2 lo, hi;  // top-left pixels
};

// Takes all the rect's canvas corners through its canvas to the screen. That y runs up from the
// bottom, so it is subtracted from size.y to match the rows PixelAt reads.
Box ScreenBoxOf(const GameObject& o, glm::ivec2 size) {
    const UiRect* rect = o.GetComponent<UiRect>();
    const CanvasScaler* canvas = rect->canvas();
    // Starts inside out, lo at the far corner and hi at zero, so the first corner on screen sets
    // both.
    Box b{size, {0, 0}};
    for (Vec2 c : rect->CanvasCorners()) {
        const Vec2 px = canvas->CanvasToScreen(c);
        const glm::ivec2 p{static_cast<int>(px.x), size.y - static_cast<int>(px.y)};
        b.lo = glm::min(b.lo, p), b.hi = glm::max(b.hi, p);
    }
    return b;
}

// Share of the box's pixels that pass `test`.
template <class F>
double Share(const Pixels& px, int width, const Box& b, F&& test) {
    int hit = 0, all = 0;
    // Two pixels are left off each side, so an icon's blended rim and its neighbours do not count.
    for (int y = b.lo.y + 2; y < b.hi.y - 2; ++y)
        for (int x = b.lo.x + 2; x < b.hi.x - 2; ++x, ++all) {
            const Rgb c = PixelAt(px, width, x, y);
            hit += test(c) ? 1 : 0;
        }
    // A box four pixels wide or high, or smaller, has nothing left to sample and gives 0 instead
    // of a division by zero.
    return all ? static_cast<double>(hit) / all : 0.0;
}

// Compares channels with each other, not with fixed levels: (90, 140, 60) passes, a grey of any
// brightness does not.
bool Lawn(const Rgb& c) {
    return c.g > c.r + 15 && c.g > c.b + 30;
}
bool BlueBody(const Rgb& c) {
    return c.b > c.r + 60 && c.b > c.g + 20;
}

}  // namespace

TEST(SkinPortraits, EachSkinIsDrawnOnceAndEachRowShowsItsOwnCar) {
    FarmFixture farm;
    GameWindow& w = OffscreenWindow();
    w.Resize({540, 960});
    // The counter belongs to the window, which other tests use too, so the checks compare
    // differences from this value.
    const int before = w.portraitTakes();
    farm.Frames(60);
    w.Render(*farm.scene);  // an offscreen picture is drawn once: it has every skin's picture
    EXPECT_EQ(w.portraitTakes() - before, car_scene::kSkinCount) << "one picture per skin";
    for (int i = 0; i < 4; ++i) {
        farm.Frames(1);
        w.Render(*farm.scene);
    }
    EXPECT_EQ(w.portraitTakes() - before, car_scene::kSkinCount) << "and none again";
    farm.farm.car.root->transform().SetPosition({0.f, 0.f, 8.f});
    EventManager::DispatchEvent(ShopShowEvent);
    farm.Frames(40);
    w.Render(*farm.scene);
    const Pixels shop = w.ReadPixels();
    Keep("skin-portraits.png");
    EXPECT_EQ(w.portraitTakes() - before, car_scene::kSkinCount) << "opening the shop takes none";

    const int width = w.size().x;
    GameObject* icon0 = farm.scene->Find("Hud/ShopView/Window/Content/Skin0/Icon");
    GameObject* icon1 = farm.scene->Find("Hud/ShopView/Window/Content/Skin1/Icon");
    ASSERT_TRUE(icon0 && icon1);
    const Box box0 = ScreenBoxOf(*icon0, w.size()), box1 = ScreenBoxOf(*icon1, w.size());
    EXPECT_GT(Share(shop, width, box1, Lawn), 0.25) << "the car stands on its lawn";
    EXPECT_GT(Share(shop, width, box1, BlueBody), 0.03) << "skin 1 is the blue car";
    // The counterpart of the check above: if both rows showed the same car, one of the two would
    // fail.
    EXPECT_LT(Share(shop, width, box0, BlueBody), 0.005) << "skin 0 is not";

    // Without its picture the row falls back to the tinted vector icon: no lawn there.
    icon1->GetComponent<UiImage>()->SetPortrait("");
    // No farm frame runs in between, so box1 still marks the icon's place.
    w.Render(*farm.scene);
    EXPECT_LT(Share(w.ReadPixels(), width, box1, Lawn), 0.02);

    auto* studio = farm.scene->Find("SkinPortraits")->GetComponent<PortraitStudio>();
    studio->Retake("skin2");
    // The first render takes the retake, and the second shows that it is not taken again.
    w.Render(*farm.scene);
    w.Render(*farm.scene);
    EXPECT_EQ(w.portraitTakes() - before, car_scene::kSkinCount + 1) << "only skin 2 again";
}

// Drives a sheet directly, with a limit of one picture for each Update.
TEST(SkinPortraits, AWindowOnScreenTakesOnePictureAFrame) {
    FarmFixture farm;
    OffscreenWindow();  // the GL context
    WorldRenderer world;
    PortraitSheet sheet;
    // Two frames more than there are skins. With four skins, takes would read 1, 2, 3, 4, 4, 4,
    // and drawing would already be false on frame 4, the one that takes the last shot.
    for (int frame = 1; frame <= car_scene::kSkinCount + 2; ++frame) {
        sheet.Update(*farm.scene, world, 1);
        EXPECT_EQ(sheet.takes(), std::min(frame, car_scene::kSkinCount)) << "frame " << frame;
        EXPECT_EQ(sheet.drawing(), frame < car_scene::kSkinCount)
            << "frame " << frame << ": the drawing frame is held only while shots wait";
    }
    farm.scene->Find("SkinPortraits")->GetComponent<PortraitStudio>()->Retake("skin2");
    sheet.Update(*farm.scene, world, 1);
    EXPECT_EQ(sheet.takes(), car_scene::kSkinCount + 1);
    // One retake fits in one Update, so nothing is left waiting.
    EXPECT_FALSE(sheet.drawing());
    EXPECT_NE(sheet.Find("skin3"), nullptr);
    EXPECT_EQ(sheet.Find("no such shot"), nullptr);
}
