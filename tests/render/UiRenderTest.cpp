// UI on offscreen GL: Chinese text from the font subset, the canvas scaler's
// reference layout on two window sizes, and the tap hit test shared with the
// automation click.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/GameTexts.h"
#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/UiAtlas.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "render/OffscreenWindow.h"
#include "support/SdlEvents.h"

namespace {

struct Hud {
    Scene scene;
    GameObject* canvas = scene.CreateObject("Hud");

    Hud() {
        canvas->AddComponent<CanvasScaler>();
        const glm::ivec2 s = OffscreenWindow().size();
        scene.cameras().SetScreenSize(static_cast<float>(s.x), static_cast<float>(s.y));
    }
    GameObject* Rect(const char* name, Vec2 size, Vec2 anchor, Vec2 pivot,
                     GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
        auto* r = o->AddComponent<UiRect>();
        r->SetSize(size);
        r->SetPivot(pivot);
        r->SetAnchoredPosition(anchor, {0, 0});
        return o;
    }
    UiImage* Image(GameObject* o, const char* sprite, Vec4 color) {
        auto* i = o->AddComponent<UiImage>();
        i->SetSprite(sprite);
        i->SetColor(color);
        return i;
    }
    std::vector<uint8_t> Draw() {
        OffscreenWindow().Render(scene, CameraPose{});
        return OffscreenWindow().ReadPixels();
    }
};

// Pixels of a reference-layout box (canvas units from the bottom-left) brighter than `level`.
int BrightPixels(const std::vector<uint8_t>& px, Vec2 lo, Vec2 hi, int level = 200) {
    const glm::ivec2 s = OffscreenWindow().size();
    const float k = s.x / 1080.f;
    int n = 0;
    for (int y = static_cast<int>(s.y - hi.y * k); y < static_cast<int>(s.y - lo.y * k); ++y)
        for (int x = static_cast<int>(lo.x * k); x < static_cast<int>(hi.x * k); ++x) {
            const Rgb c = PixelAt(px, s.x, x, y);
            n += (c.r > level && c.g > level && c.b > level) ? 1 : 0;
        }
    return n;
}

TEST(UiRender, ChineseLabelHasTextPixelsDrawnFromTheFontSubset) {
    Hud hud;
    GameObject* coin = hud.Rect("Coin", {600, 160}, {0.5f, 0.5f}, {0.5f, 0.5f});
    hud.Image(coin, "panel", {0.1f, 0.2f, 0.45f, 1.f});
    GameObject* text = hud.Rect("Text", {560, 140}, {0.5f, 0.5f}, {0.5f, 0.5f}, coin);
    auto* label = text->AddComponent<UiLabel>();
    label->SetFontSize(96);
    label->SetColor({1, 1, 1, 1});

    const Vec2 lo{240, 880}, hi{840, 1040};
    label->SetText("");
    EXPECT_EQ(BrightPixels(hud.Draw(), lo, hi), 0) << "an empty label draws nothing";
    label->SetText("A");
    hud.Draw();  // the atlas is in the texture now: the next glyphs go up on their own
    label->SetText("金币");
    const auto chinese = hud.Draw();
    EXPECT_GT(BrightPixels(chinese, lo, hi), 100);
    // A character missing from the font would fall back to '?': the pictures must differ.
    label->SetText("??");
    EXPECT_NE(hud.Draw(), chinese);
}

// The glyph texture starts small and doubles as words come: what it held is drawn the same
// after it grew, and a glyph placed in the new rows is drawn too.
TEST(UiRender, TheGlyphAtlasGrowsAndKeepsWhatItHeld) {
    Hud hud;
    GameObject* text = hud.Rect("Text", {560, 140}, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* label = text->AddComponent<UiLabel>();
    label->SetFontSize(96);
    label->SetColor({1, 1, 1, 1});
    label->SetText("金币");
    const auto before = hud.Draw();
    const int rowsBefore = OffscreenWindow().uiAtlasRows();

    std::string every;  // every text the game draws, in both languages
    for (const GameTexts::Entry& e : GameTexts::Entries()) every.append(e.zh).append(e.en);
    label->SetText(every);
    hud.Draw();
    EXPECT_GT(OffscreenWindow().uiAtlasRows(), rowsBefore);

    label->SetText("金币");
    EXPECT_EQ(hud.Draw(), before);
    // The Chinese character met last went into the rows added last.
    const std::u32string all = UiAtlas::DecodeUtf8(every);
    std::u32string met;
    for (char32_t c : all)
        if (c >= 0x4E00 && met.find(c) == std::u32string::npos) met.push_back(c);
    const char32_t last = met.back();
    const std::string word{static_cast<char>(0xE0 | (last >> 12)),
                           static_cast<char>(0x80 | ((last >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (last & 0x3F))};
    label->SetText(word);
    EXPECT_GT(BrightPixels(hud.Draw(), {240, 880}, {840, 1040}), 100);
}

// A frame's new glyphs go into the atlas before its first UI draw, also those drawn later
// (here inside a scroll view, the second draw): a glyph written into the atlas between two
// draws of a frame made the driver finish everything drawn so far first.
TEST(UiRender, AFramesNewGlyphsAreInTheAtlasBeforeItsFirstDraw) {
    Hud hud;
    UiRenderer ui(HAYFIELD_FONT_FILE);  // an atlas of its own: no glyph met by other tests
    auto* plain =
        hud.Rect("Plain", {560, 140}, {0.5f, 0.8f}, {0.5f, 0.5f})->AddComponent<UiLabel>();
    GameObject* view = hud.Rect("View", {600, 400}, {0.5f, 0.4f}, {0.5f, 0.5f});
    view->AddComponent<UiScrollView>();
    auto* clipped =
        hud.Rect("Content", {600, 400}, {0.5f, 0.5f}, {0.5f, 0.5f}, view)->AddComponent<UiLabel>();
    plain->SetText("Coins");
    clipped->SetText("0");
    ui.Draw(hud.scene);  // the atlas's first upload
    ASSERT_EQ(ui.atlasTexelsUpdated(), 0);

    clipped->SetText("金币 xyz");
    ui.Collect(hud.scene);
    const int collected = ui.atlasTexelsUpdated();
    EXPECT_GT(collected, 0);
    EXPECT_EQ(ui.Submit(), 2) << "one draw outside the scroll view, one inside";
    EXPECT_EQ(ui.atlasTexelsUpdated(), collected) << "nothing went up between the draws";
}

TEST(UiRender, CanvasScalerKeepsTheReferenceLayoutOnAnyWindowSize) {
    // A white corner badge a tenth of the reference screen, pinned to the top right.
    for (glm::ivec2 size : {glm::ivec2{270, 480}, glm::ivec2{540, 960}}) {
        OffscreenWindow().Resize(size);
        Hud hud;
        GameObject* badge = hud.Rect("Badge", {108, 192}, {1, 1}, {1, 1});
        hud.Image(badge, "", {1, 1, 1, 1});
        const auto px = hud.Draw();
        const Rgb inside = PixelAt(px, size.x, size.x * 95 / 100, size.y * 5 / 100);
        const Rgb outside = PixelAt(px, size.x, size.x * 85 / 100, size.y * 15 / 100);
        EXPECT_GT(inside.r + inside.g + inside.b, 700) << size.x;
        EXPECT_LT(outside.r + outside.g + outside.b, 700) << size.x;
    }
    OffscreenWindow().Resize({270, 480});
}

TEST(UiRender, TapsFindTheTopmostButtonAsDrawn) {
    Hud hud;
    const Vec2 centre = Vec2(OffscreenWindow().size()) * 0.5f;  // bottom-left pixels
    GameObject* btnObj = hud.Rect("Buy", {300, 120}, {0.5f, 0.5f}, {0.5f, 0.5f});
    hud.Image(btnObj, "btn", {0.2f, 0.7f, 0.3f, 1});
    auto* buy = btnObj->AddComponent<UiButton>();
    GameObject* caption = hud.Rect("Text", {280, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, btnObj);
    caption->AddComponent<UiLabel>()->SetText("升级");
    hud.Image(caption, "", {0, 0, 0, 0});  // a see-through picture never blocks

    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, centre), buy);
    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, {2, 2}), nullptr);
    buy->SetInteractable(false);
    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, centre), nullptr);
    buy->SetInteractable(true);

    // A popup drawn later covers the button: the tap lands on the popup.
    GameObject* popup = hud.Rect("Popup", {800, 800}, {0.5f, 0.5f}, {0.5f, 0.5f});
    hud.Image(popup, "popup", {1, 1, 1, 1});
    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, centre), nullptr);
    popup->SetActive(false);
    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, centre), buy);
}

TEST(UiRender, ScrollViewClipsTapsAndPicturesToItsViewport) {
    Hud hud;
    GameObject* view = hud.Rect("MapView", {600, 400}, {0.5f, 0.5f}, {0.5f, 0.5f});
    view->AddComponent<UiScrollView>();
    GameObject* content = hud.Rect("Content", {600, 1200}, {0.5f, 0.f}, {0.5f, 0.f}, view);
    // An entry at the content's top: outside the viewport until scrolled.
    GameObject* entry = hud.Rect("Entry", {200, 200}, {0.5f, 1.f}, {0.5f, 1.f}, content);
    hud.Image(entry, "", {1, 1, 1, 1});
    auto* go = entry->AddComponent<UiButton>();
    const float k = OffscreenWindow().size().x / 1080.f;
    const Vec2 entryPx = (Vec2(540, 960) + Vec2(0, -200 + 1200 - 100)) * k;
    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, entryPx), nullptr);
    EXPECT_EQ(BrightPixels(hud.Draw(), {0, 1170}, {1080, 1920}), 0) << "clipped away";

    content->transform().SetLocalPosition({0, -200 - 800, 0});  // bring the entry into view
    const Vec2 shown = (Vec2(540, 960) + Vec2(0, 100)) * k;
    EXPECT_EQ(UiRenderer::ButtonAt(hud.scene, shown), go);
    EXPECT_GT(BrightPixels(hud.Draw(), {460, 980}, {620, 1140}), 100);
}

TEST(UiRender, MousePressOnAButtonClicksItAndElsewhereIsAFinger) {
    Hud hud;
    GameObject* btnObj = hud.Rect("Start", {400, 200}, {0.5f, 0.5f}, {0.5f, 0.5f});
    hud.Image(btnObj, "btn", {1, 1, 1, 1});
    int clicks = 0;
    btnObj->AddComponent<UiButton>()->Bind([&clicks] { ++clicks; });
    std::vector<int> downs;
    hud.scene.touch().OnFingerDown(nullptr,
                                   [&downs](const Finger& f) { downs.push_back(f.index); });

    auto mouse = [](Uint32 type, int x, int y) { PushMouse(type, {x, y}); };
    const glm::ivec2 s = OffscreenWindow().size();
    mouse(SDL_MOUSEBUTTONDOWN, s.x / 2, s.y / 2);
    mouse(SDL_MOUSEBUTTONUP, s.x / 2, s.y / 2);
    ASSERT_TRUE(OffscreenWindow().PumpEvents(hud.scene));
    hud.scene.Step(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(downs.empty()) << "a tap on a button does not drive the car";

    mouse(SDL_MOUSEBUTTONDOWN, s.x / 2, s.y / 2);
    mouse(SDL_MOUSEBUTTONUP, 2, 2);  // dragged off the button: no press
    mouse(SDL_MOUSEBUTTONDOWN, 5, s.y - 5);
    OffscreenWindow().PumpEvents(hud.scene);
    hud.scene.Step(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, std::vector<int>{0});
}

// A quick flick through SDL: the finger (or the mouse) goes down and moves before the
// next frame. Its first frame stays at the down spot and the move arrives as a drag.
TEST(UiRender, AFlickFromSdlTouchOrMouseIsADragFromWhereItWentDown) {
    const glm::ivec2 s = OffscreenWindow().size();
    auto touch = [](Uint32 type, float x, float y) { PushTouch(type, x, y); };
    auto mouse = [](Uint32 type, int x, int y) { PushMouse(type, {x, y}); };
    const std::vector<std::function<void()>> flicks = {
        [&] {
            touch(SDL_FINGERDOWN, 0.25f, 0.5f);
            touch(SDL_FINGERMOTION, 0.75f, 0.5f);
        },
        [&] {
            mouse(SDL_MOUSEBUTTONDOWN, s.x / 4, s.y / 2);
            mouse(SDL_MOUSEMOTION, s.x * 3 / 4, s.y / 2);
        },
    };
    for (const auto& flick : flicks) {
        Hud hud;
        std::vector<Finger> seen;
        hud.scene.touch().OnFingerSet(nullptr, [&seen](const Finger& f) { seen.push_back(f); });
        flick();
        ASSERT_TRUE(OffscreenWindow().PumpEvents(hud.scene));
        hud.scene.Step(1.0 / 60.0);
        hud.scene.Step(1.0 / 60.0);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NEAR(seen[1].startScreenPosition.x, s.x / 4.f, 1.f);
        EXPECT_NEAR(seen[1].ScreenDelta().x, s.x / 2.f, 1.f);
        hud.scene.touch().ReleaseAll();
        PushMouse(SDL_MOUSEBUTTONUP, {0, 0});
        OffscreenWindow().PumpEvents(hud.scene);
    }
}

// The mouse wheel scrolls the scroll view under the pointer, and only that one.
TEST(UiRender, TheMouseWheelScrollsTheViewUnderThePointer) {
    Hud hud;
    GameObject* viewport = hud.Rect("Scroll", {1080, 960}, {0.5f, 0.75f}, {0.5f, 0.5f});
    GameObject* content = hud.scene.CreateObject("Content", viewport);
    auto* scroll = viewport->AddComponent<UiScrollView>();
    scroll->SetContent(&content->transform(), 4000.f);
    hud.scene.Step(1.0 / 60.0);
    const glm::ivec2 s = OffscreenWindow().size();
    PushWheel(s.x / 2, s.y / 4, 2);  // over the view (its upper half), away from the player
    ASSERT_TRUE(OffscreenWindow().PumpEvents(hud.scene));
    const float up = scroll->verticalNormalizedPosition();
    EXPECT_GT(up, 0.f) << "the content above comes in";
    PushWheel(s.x / 2, s.y * 3 / 4, 2);  // below the view: nothing moves
    OffscreenWindow().PumpEvents(hud.scene);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), up);
    PushWheel(s.x / 2, s.y / 4, -5);
    OffscreenWindow().PumpEvents(hud.scene);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

}  // namespace

// A mouse press on a button draws it pressed (darker) until the release, which clicks it;
// a press that slides off the button before the release leaves it unpressed and unclicked.
TEST(UiRender, AButtonLooksPressedWhileTheFingerIsOnIt) {
    Hud hud;
    GameObject* btnObj = hud.Rect("Buy", {400, 200}, {0.5f, 0.5f}, {0.5f, 0.5f});
    hud.Image(btnObj, "btn", {0.3f, 0.8f, 0.3f, 1});
    auto* buy = btnObj->AddComponent<UiButton>();
    int clicks = 0;
    buy->Bind([&clicks] { ++clicks; });
    GameWindow& w = OffscreenWindow();
    const glm::ivec2 centre = w.size() / 2;  // top-left pixels, as SDL gives them
    auto greenAtCentre = [&] {
        w.Render(hud.scene, CameraPose{});
        return PixelAt(w.ReadPixels(), w.size().x, centre.x, centre.y).g;
    };
    auto push = [](Uint32 type, glm::ivec2 at) { PushMouse(type, at); };
    const int up = greenAtCentre();
    push(SDL_MOUSEBUTTONDOWN, centre);
    w.PumpEvents(hud.scene);
    EXPECT_TRUE(buy->pressed());
    EXPECT_LT(greenAtCentre(), up - 20) << "drawn pressed";
    push(SDL_MOUSEBUTTONUP, centre);
    w.PumpEvents(hud.scene);
    EXPECT_FALSE(buy->pressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(greenAtCentre(), up);

    push(SDL_MOUSEBUTTONDOWN, centre);
    w.PumpEvents(hud.scene);
    push(SDL_MOUSEBUTTONUP, {2, 2});
    w.PumpEvents(hud.scene);
    EXPECT_FALSE(buy->pressed());
    EXPECT_EQ(clicks, 1) << "released off the button";
}
