/*
 * Checks the user interface components: image fill, scroll view, canvas scaling, rect placement,
 * buttons and labels. Rects are laid out in reference units measured from the canvas centre, with
 * a design size of 1080 × 1920, while taps arrive in pixels from the bottom left. The scale factor
 * derived from the screen size links the two, so most layout tests choose a screen, place rects
 * and compare the converted points. Resizing the screen must lay out the existing rects again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"

namespace {

// The value 210 ÷ 196 is about 1.07: it reads back unclamped but is drawn as 1. A value that is
// not a number is drawn as 0.
struct FillCase {
    float set, drawn;
};

class UiFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(UiFill, IsKeptAsSetAndClampedOnlyForDrawing) {
    Scene scene;
    auto* bar = scene.CreateObject("bar")->AddComponent<UiImage>();
    bar->SetFillAmount(GetParam().set);
    // NaN never equals itself, so the check that the value is kept has to be skipped for that
    // case.
    if (!std::isnan(GetParam().set)) {
        EXPECT_EQ(bar->fillAmount(), GetParam().set);
    }
    EXPECT_EQ(bar->FillForDrawing(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiFill,
                         ::testing::Values(FillCase{0.f, 0.f}, FillCase{0.5f, 0.5f},
                                           FillCase{1.f, 1.f}, FillCase{210.f / 196.f, 1.f},
                                           FillCase{-0.25f, 0.f},
                                           FillCase{std::numeric_limits<float>::quiet_NaN(), 0.f}));

struct ScrollCase {
    float set, position, contentY;
};

class UiScroll : public ::testing::TestWithParam<ScrollCase> {};

// A viewport 1920 high over 13 200 of content: 11 280 of range.
TEST_P(UiScroll, NormalisedPositionRunsFromBottomToTopAndMovesTheContent) {
    Scene scene;
    GameObject* view = scene.CreateObject("scroll");
    view->AddComponent<UiRect>()->SetSize({1080.f, 1920.f});
    auto* scroll = view->AddComponent<UiScrollView>();
    GameObject* content = scene.CreateObject("content", view);
    // The content starts with its origin on the viewport's bottom edge, half of 1920 below the
    // centre. That is where position 0 keeps it.
    content->transform().SetLocalPosition({0.f, -960.f, 0.f});
    scroll->SetContent(&content->transform(), 13200.f);
    EXPECT_FLOAT_EQ(scroll->ScrollRange(), 11280.f);

    // Position 0.3 lowers the content by 0.3 × 11280 = 3384, to -4344. Inputs beyond 0 or 1 are
    // clamped before the content is moved.
    scroll->SetVerticalNormalizedPosition(GetParam().set);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), GetParam().position);
    EXPECT_NEAR(content->transform().localPosition().y, GetParam().contentY, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiScroll,
                         ::testing::Values(ScrollCase{0.f, 0.f, -960.f},
                                           ScrollCase{0.3f, 0.3f, -960.f - 3384.f},
                                           ScrollCase{1.f, 1.f, -960.f - 11280.f},
                                           ScrollCase{1.5f, 1.f, -960.f - 11280.f},
                                           ScrollCase{-0.1f, 0.f, -960.f}));

TEST(Ui, ScrollByDragAndAContentThatFitsDoesNotMove) {
    Scene scene;
    GameObject* view = scene.CreateObject("scroll");
    auto* scroll = view->AddComponent<UiScrollView>();
    scroll->SetViewportHeight(1000.f);
    scroll->SetContentHeight(3000.f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // The range is 3000 - 1000 = 2000, so a drag of 500 is a quarter of it and takes 0.5 down to
    // 0.25.
    scroll->ScrollBy(500.f);  // finger up: towards the bottom
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    // 800 units of content in a viewport of 1000 leave no range to divide a drag by, so the
    // position keeps its last value.
    scroll->SetContentHeight(800.f);
    scroll->ScrollBy(500.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
}

struct Canvas {
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    // The screen size is given before any rect exists, so the rects a test adds are laid out for
    // that screen.
    explicit Canvas(Vec2 screen) {
        scene.cameras().SetScreenSize(screen.x, screen.y);
        root->AddComponent<UiRect>();
    }
    // Creates a sized rect under the given parent, or directly under the canvas root when the
    // parent is null.
    UiRect* Rect(const char* name, GameObject* parent, Vec2 size) {
        auto* r = scene.CreateObject(name, parent ? parent : root)->AddComponent<UiRect>();
        r->SetSize(size);
        return r;
    }
};

// The canvas uses the smaller of the two screen ratios. For 432 × 1008 they are 0.4 and 0.525, so
// the canvas is 1080 × 2520 units and the top-left pixel maps to (-540, 1260).
struct LocalCase {
    Vec2 screenSize;
    Vec2 screenPx;  // bottom-left pixels
    Vec2 local;     // in the full-screen rect, reference units from its centre
};

class UiScreenToLocal : public ::testing::TestWithParam<LocalCase> {};

TEST_P(UiScreenToLocal, MapsPixelsToReferenceUnitsOfTheRect) {
    const LocalCase c = GetParam();
    Canvas canvas(c.screenSize);
    UiRect* area = canvas.Rect("JoyArea", nullptr, {0.f, 0.f});
    // Filling the parent replaces the zero size given above with the whole canvas, so even the
    // screen's corner pixels lie inside the rect.
    area->SetFillParent(true);
    const auto local = area->ScreenToLocal(c.screenPx);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, c.local.x, 1e-3f);
    EXPECT_NEAR(local->y, c.local.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiScreenToLocal,
    ::testing::Values(LocalCase{{1080.f, 1920.f}, {540.f, 960.f}, {0.f, 0.f}},
                      LocalCase{{1080.f, 1920.f}, {0.f, 0.f}, {-540.f, -960.f}},
                      LocalCase{{540.f, 960.f}, {270.f, 480.f}, {0.f, 0.f}},
                      LocalCase{{540.f, 960.f}, {540.f, 960.f}, {540.f, 960.f}},
                      // a wider screen expands: the canvas is 1440 wide and 1920 high
                      LocalCase{{1440.f, 1920.f}, {1440.f, 0.f}, {720.f, -960.f}},
                      // a taller one too: 1080 wide, 2520 high at 9:21
                      LocalCase{{432.f, 1008.f}, {0.f, 1008.f}, {-540.f, 1260.f}}));

TEST(Ui, ScreenToLocalFollowsPlacementScaleAndRefusesPointsOutside) {
    Canvas canvas({1080.f, 1920.f});
    UiRect* badge = canvas.Rect("badge", nullptr, {100.f, 50.f});
    badge->transform().SetLocalPosition({220.f, 300.f, 0.f});
    badge->transform().SetLocalScale(Vec3(1.2f));
    // The screen matches the reference size, so one unit is one pixel here and the rect's centre
    // is the screen centre plus its local position.
    const Vec2 centre{540.f + 220.f, 960.f + 300.f};
    const auto middle = badge->ScreenToLocal(centre);
    ASSERT_TRUE(middle.has_value());
    EXPECT_NEAR(glm::length(*middle), 0.f, 1e-3f);
    const auto edge =
        badge->ScreenToLocal(centre + Vec2(59.f, 0.f));  // 60 × 1.2 = 72 wide each way
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(edge->x, 59.f / 1.2f, 1e-3f);
    // Scaled by 1.2, the 100 × 50 rect covers 120 × 60, so it reaches 60 sideways and 30 up or
    // down from its centre. Offsets of 61 and 31 fall just outside.
    EXPECT_FALSE(badge->ScreenToLocal(centre + Vec2(61.f, 0.f)).has_value());
    EXPECT_FALSE(badge->ScreenToLocal(centre + Vec2(0.f, 31.f)).has_value());
    // Unlike ScreenToLocal, this conversion has no bounds check: 120 ÷ 1.2 = 100 is returned
    // although the rect ends at 50.
    EXPECT_NEAR(badge->ScreenToLocalPoint(centre + Vec2(120.f, 0.f)).x, 100.f, 1e-3f);
}

TEST(Ui, AnchoredPositionPlacesThePivotInTheParentRect) {
    Canvas canvas({1080.f, 1920.f});
    UiRect* panel = canvas.Rect("panel", nullptr, {600.f, 400.f});
    UiRect* button = canvas.Rect("button", &panel->gameObject(), {100.f, 100.f});
    // The anchor (1, 0) is the panel's bottom-right corner, (300, -200) from its centre. Adding
    // the offset (-50, 50) gives (250, -150).
    button->SetAnchoredPosition({1.f, 0.f}, {-50.f, 50.f});  // inside the bottom-right corner
    EXPECT_EQ(button->transform().localPosition(), Vec3(250.f, -150.f, 0.f));
    const auto corners = button->CanvasCorners();
    // Corner 0 is the bottom left and corner 2 the top right, each 50 units from the button's
    // centre. The panel sits at the canvas centre, so its coordinates are the canvas coordinates.
    EXPECT_EQ(corners[0], Vec2(200.f, -200.f));
    EXPECT_EQ(corners[2], Vec2(300.f, -100.f));
}

// A new screen size lays the canvas out again at once, hidden objects too: a corner
// badge stays in its corner, a stretched viewport keeps its share of the screen and
// its content the share it was scrolled to, and a tap finds the badge where it now is.
TEST(Ui, AnchoredRectsFollowTheScreenWhenItsSizeChanges) {
    Canvas canvas({1080.f, 1920.f});
    canvas.scene.touch().SetScreenSize(1080.f, 1920.f);
    UiRect* page = canvas.Rect("page", nullptr, {0.f, 0.f});
    page->SetFillParent(true);
    UiRect* badge = canvas.Rect("badge", &page->gameObject(), {100.f, 100.f});
    badge->SetAnchoredPosition({1.f, 1.f}, {-50.f, -50.f});  // in the top-right corner
    // Hidden before the resize and shown only after it, so its new corner shows that inactive
    // rects are laid out as well.
    badge->gameObject().SetActive(false);
    UiRect* viewport = canvas.Rect("viewport", &page->gameObject(), {0.f, 0.f});
    viewport->SetStretch({0.f, 0.1f}, {1.f, 1.f});  // all but the bottom tenth
    GameObject* content = canvas.scene.CreateObject("content", &viewport->gameObject());
    // Set before the scroll view takes the content over, so the viewport's bottom edge is where
    // scroll position 0 starts.
    content->transform().SetLocalPosition({0.f, viewport->LocalMin().y, 0.f});
    auto* scroll = viewport->gameObject().AddComponent<UiScrollView>();
    scroll->SetContent(&content->transform(), 5000.f);
    scroll->SetVerticalNormalizedPosition(0.5f);

    canvas.scene.touch().SetScreenSize(432.f, 1008.f);  // 9:21: the canvas is 1080 × 2520
    badge->gameObject().SetActive(true);
    EXPECT_EQ(badge->CanvasCorners()[2], Vec2(540.f, 1260.f));
    // The scale is 0.4, so this pixel is ((430 - 216) ÷ 0.4, (1006 - 504) ÷ 0.4) = (535, 1255)
    // from the centre, inside the badge's last 100 units.
    EXPECT_TRUE(badge->ScreenToLocal({430.f, 1006.f}).has_value()) << "a tap in the corner";
    EXPECT_EQ(viewport->size(), Vec2(1080.f, 2520.f * 0.9f));
    EXPECT_EQ(viewport->CanvasCorners()[0], Vec2(-540.f, -1260.f + 252.f));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // The viewport is now 2268 high, so the range is 5000 - 2268 = 2732 and half of it is 1366.
    // Both the bottom edge and the range must be the new ones for this to match.
    EXPECT_FLOAT_EQ(content->transform().localPosition().y,
                    viewport->LocalMin().y - 0.5f * (5000.f - 2520.f * 0.9f));

    // The height ratio 900 ÷ 1920 = 0.46875 is the smaller one here, and 1200 ÷ 0.46875 = 2560 is
    // the canvas width.
    canvas.scene.touch().SetScreenSize(1200.f, 900.f);  // 4:3: 2560 × 1920
    EXPECT_EQ(badge->CanvasCorners()[2], Vec2(1280.f, 960.f));
}

// The mode comes last with a default, so the blended cases can leave it out. The touch tests have
// a struct of the same name; the unnamed namespace keeps the two apart.
struct ScaleCase {
    Vec2 screen;
    float match, factor;
    ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
};

class UiCanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// The blend is a product of powers, not a plain average: on 2160 × 1920 the ratios are 2 and 1,
// and match 0.5 gives √2, not 1.5. For 800 × 900 the width ratio is about 0.74, so 900 ÷ 1920
// tells the expand mode from a width match.
TEST_P(UiCanvasScale, FactorBlendsWidthAndHeightRatiosOrFitsTheReference) {
    const ScaleCase c = GetParam();
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, {1080.f, 1920.f}, c.mode, c.match), c.factor,
                1e-5f);
}

constexpr ScreenMatchMode kExpand = ScreenMatchMode::Expand;
INSTANTIATE_TEST_SUITE_P(
    Cases, UiCanvasScale,
    ::testing::Values(ScaleCase{{1080.f, 1920.f}, 0.f, 1.f}, ScaleCase{{540.f, 960.f}, 0.5f, 0.5f},
                      ScaleCase{{1440.f, 1920.f}, 0.f, 4.f / 3.f},
                      ScaleCase{{1440.f, 1920.f}, 1.f, 1.f},
                      ScaleCase{{2160.f, 1920.f}, 0.5f, std::sqrt(2.f)},
                      // expand: the smaller ratio, so 1080 × 1920 fits inside the screen
                      ScaleCase{{540.f, 960.f}, 0.f, 0.5f, kExpand},
                      ScaleCase{{800.f, 900.f}, 0.f, 900.f / 1920.f, kExpand},
                      ScaleCase{{432.f, 1008.f}, 0.f, 0.4f, kExpand}));

// Each condition is switched off by itself and the earlier ones are restored first, so each
// refusal has a single cause. The final count of 1 shows that a refused click doesn't run the
// operation.
TEST(Ui, ButtonRunsItsOperationOnlyWhenInteractableAndActive) {
    Scene scene;
    GameObject* panel = scene.CreateObject("panel");
    GameObject* o = scene.CreateObject("buy", panel);
    auto* button = o->AddComponent<UiButton>();
    int clicks = 0;
    button->Bind([&] { ++clicks; });

    EXPECT_TRUE(button->Click());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    // Only the parent is switched off; the button's own object remains set active, so Click has to
    // look at the whole hierarchy.
    panel->SetActive(false);  // not active in the hierarchy
    EXPECT_FALSE(button->Click());
    panel->SetActive(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
}

TEST(Ui, ButtonPassesTheValueSetOnItAndSurvivesAThrowingOperation) {
    Scene scene;
    auto* tab = scene.CreateObject("tab2")->AddComponent<UiButton>();
    int picked = -1;
    // The 2 is stored with the operation and handed to it on each click, so several tabs could
    // share one handler.
    tab->Bind([&](int index) { picked = index; }, 2);
    EXPECT_TRUE(tab->Click());
    EXPECT_EQ(picked, 2);

    // Binding again replaces the earlier operation. The click still counts as accepted when the
    // operation throws; the error goes to the scene log.
    tab->Bind([] { throw std::runtime_error("no such row"); });
    EXPECT_TRUE(tab->Click());
    EXPECT_TRUE(scene.log().Contains("no such row"));
    auto* unbound = scene.CreateObject("plain")->AddComponent<UiButton>();
    EXPECT_FALSE(unbound->isBound());
    // The result tells whether the click was accepted, not whether anything ran, so a button with
    // nothing bound returns true as well.
    EXPECT_TRUE(unbound->Click());
}

TEST(Ui, ButtonHitTestUsesItsRect) {
    Canvas canvas({540.f, 960.f});
    UiRect* rect = canvas.Rect("go", nullptr, {200.f, 100.f});
    auto* button = rect->gameObject().AddComponent<UiButton>();
    // The screen is half the reference size, so the 200-unit width is 100 pixels, 50 to each side
    // of the centre at x 270.
    EXPECT_TRUE(button->HitTest({270.f + 49.f, 480.f}));  // 100 units = 50 pixels here
    EXPECT_FALSE(button->HitTest({270.f + 51.f, 480.f}));
    auto* bare = canvas.scene.CreateObject("bare")->AddComponent<UiButton>();
    // Without a rect beside it the button has no area, so even the middle of the screen misses it.
    EXPECT_FALSE(bare->HitTest({270.f, 480.f}));
}

TEST(Ui, LabelKeepsTextAsGiven) {
    Scene scene;
    auto* label = scene.CreateObject("tip")->AddComponent<UiLabel>();
    // Text outside ASCII must come back unchanged.
    label->SetText("已经装满");
    EXPECT_EQ(label->text(), "已经装满");
}

}  // namespace
