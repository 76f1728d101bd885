// The first map on screen, drawn offscreen from the whole farm scene once the
// loading view has closed: the field's green fills the middle of the picture,
// the coin counter shows text, and cutting a row changes the picture where the
// row was. With HAYFIELD_SHOTS_DIR set, the pictures are also kept as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/CameraMatrices.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "render/FarmFixture.h"
#include "render/OffscreenWindow.h"

namespace {

using Pixels = std::vector<uint8_t>;

bool IsGreen(const Rgb& c) {
    return c.g > c.r + 15 && c.g > c.b + 15;
}

// Share of green pixels in a box of the picture given in fractions of its size.
double GreenShare(const Pixels& px, float x0, float y0, float x1, float y1) {
    const glm::ivec2 s = OffscreenWindow().size();
    int green = 0, all = 0;
    for (int y = static_cast<int>(y0 * s.y); y < static_cast<int>(y1 * s.y); ++y)
        for (int x = static_cast<int>(x0 * s.x); x < static_cast<int>(x1 * s.x); ++x, ++all)
            green += IsGreen(PixelAt(px, s.x, x, y)) ? 1 : 0;
    return all ? static_cast<double>(green) / all : 0.0;
}

UiLabel* FindLabel(GameObject& o, const std::string& pathPart) {
    if (auto* l = o.GetComponent<UiLabel>(); l && o.Path().find(pathPart) != std::string::npos)
        return l;
    for (GameObject* c : o.children())
        if (UiLabel* l = FindLabel(*c, pathPart)) return l;
    return nullptr;
}

// Pixels that differ by more than `threshold` in a box of the picture (pixels, top-left origin).
int Changed(const Pixels& a, const Pixels& b, glm::ivec2 lo, glm::ivec2 hi, int threshold = 40) {
    const glm::ivec2 s = OffscreenWindow().size();
    lo = glm::clamp(lo, glm::ivec2(0), s), hi = glm::clamp(hi, glm::ivec2(0), s);
    int n = 0;
    for (int y = lo.y; y < hi.y; ++y)
        for (int x = lo.x; x < hi.x; ++x) {
            const Rgb p = PixelAt(a, s.x, x, y), q = PixelAt(b, s.x, x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > threshold;
        }
    return n;
}

// Screen box (top-left pixels) of a world rectangle on the ground seen from `pose`.
std::pair<glm::ivec2, glm::ivec2> ScreenBox(const CameraPose& pose, Vec3 lo, Vec3 hi) {
    const glm::ivec2 s = OffscreenWindow().size();
    const Mat4 vp = CameraMatrices::Projection(pose, static_cast<float>(s.x) / s.y) *
                    CameraMatrices::View(pose);
    glm::ivec2 a{s}, b{0};
    for (Vec3 c : {lo, hi, Vec3(lo.x, 0, hi.z), Vec3(hi.x, 0, lo.z)}) {
        const Vec4 clip = vp * Vec4(c, 1.f);
        const Vec2 ndc = Vec2(clip) / clip.w;
        const glm::ivec2 p{static_cast<int>((ndc.x * 0.5f + 0.5f) * s.x),
                           static_cast<int>((0.5f - ndc.y * 0.5f) * s.y)};
        a = glm::min(a, p), b = glm::max(b, p);
    }
    return {a, b};
}

TEST(FirstMap, FieldCoinsAndACutRowOnThePixels) {
    FarmFixture farm;
    GameWindow& w = OffscreenWindow();
    w.Resize(ShotSize());
    farm.Frames(180);  // the grass is set over a few frames; the loading view closes 0.5 s later
    // Onto the middle of the first map (3 rows of 8-unit cells from z 26): the field rig takes
    // over.
    farm.farm.car.root->transform().SetPosition({-4.f, 0.f, 34.f});
    farm.Frames(120);
    w.Render(*farm.scene);
    const Pixels field = w.ReadPixels();
    Keep("first-map.png");
    // Blades over soil: a third of green where no field at all gives none (the farmyard).
    EXPECT_GT(GreenShare(field, 0.2f, 0.3f, 0.8f, 0.7f), 0.3) << "the field fills the middle";

    UiLabel* coins = nullptr;
    for (GameObject* root : farm.scene->roots())
        if (!coins) coins = FindLabel(*root, "Coin");
    ASSERT_NE(coins, nullptr) << "a coin counter label under a \"Coin\" object";
    const std::string text = coins->text();
    EXPECT_FALSE(text.empty());
    coins->SetText("");
    w.Render(*farm.scene);
    const Pixels blank = w.ReadPixels();
    coins->SetText(text);
    const UiRect* rect = coins->gameObject().GetComponent<UiRect>();
    ASSERT_NE(rect, nullptr);
    const CanvasScaler* canvas = rect->canvas();
    ASSERT_NE(canvas, nullptr);
    glm::ivec2 lo{w.size()}, hi{0};
    for (Vec2 c : rect->CanvasCorners()) {
        const Vec2 px = canvas->CanvasToScreen(c);
        const glm::ivec2 p{static_cast<int>(px.x), w.size().y - static_cast<int>(px.y)};
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    EXPECT_GT(Changed(field, blank, lo, hi), 20)
        << "the coin label \"" << text << "\" has text pixels";

    // Cut the first row: from its left end drive right along it, then park the car in the
    // farmyard. A fixed camera over the map sees both pictures alike but for the row.
    CameraPose pose;
    pose.position = {-4.f, 30.f, 12.f};
    pose.rotation = math::LookRotation(Vec3(-4.f, 0.f, 34.f) - pose.position);
    pose.fieldOfView = 60.f;
    farm.farm.car.root->transform().SetPosition({0.f, 0.f, 5.f});
    farm.Frames(2);
    w.Render(*farm.scene, pose);
    const Pixels before = w.ReadPixels();
    const float rowZ = 26.f;  // row 0 of every map
    farm.farm.car.root->transform().SetPosition({-14.f, 0.f, rowZ});
    farm.Frames(2);
    TouchInput& touch = farm.scene->touch();
    const Vec2 centre = touch.screenSize() * 0.5f;
    touch.FingerDown(0, centre);
    farm.Frames(1);
    touch.FingerMove(0, centre + Vec2(touch.screenSize().x * 0.2f, 0.f));
    farm.Frames(240);
    touch.FingerUp(0);
    farm.Frames(2);
    const float reachedX = farm.farm.car.root->transform().position().x;
    farm.farm.car.root->transform().SetPosition({0.f, 0.f, 5.f});
    farm.Frames(2);
    w.Render(*farm.scene, pose);
    const Pixels cut = w.ReadPixels();
    Keep("first-map-row-cut.png");
    ASSERT_GT(reachedX, -14.f) << "the car drove along the row";
    const auto [rowLo, rowHi] =
        ScreenBox(pose, {-28, 0, rowZ - 1.5f}, {reachedX - 2, 0, rowZ + 1.5f});
    const auto [farLo, farHi] =
        ScreenBox(pose, {-28, 0, rowZ + 12.f}, {reachedX - 2, 0, rowZ + 15.f});
    const int rowChanged = Changed(before, cut, rowLo, rowHi);
    EXPECT_GT(rowChanged, 100) << "the cut row looks different";
    EXPECT_GT(rowChanged, 4 * Changed(before, cut, farLo, farHi))
        << "more change on the row than on the grass of the row beyond";
}

// Draw calls follow the looks, not the tufts or bales: the largest map with every tuft
// standing and 2,000 bales on the ground stays within 64.
TEST(LargestMap, StaysWithinTheDrawBudget) {
    FarmFixture farm;
    farm.Frames(120);
    EventManager::DispatchEvent(MapChgEvent, 28);
    farm.Frames(120);
    ASSERT_EQ(farm.LayBales(2000), 2000);
    CameraPose pose;  // over the middle of the map, the whole field in sight
    pose.position = {0.f, 60.f, 0.f};
    pose.rotation = math::LookRotation(Vec3(0.f, 0.f, 50.f) - pose.position);
    GameWindow& w = OffscreenWindow();
    RenderSavings everything;  // every model drawn, none culled off screen
    everything.offScreenCulling = everything.cellCulling = false;
    w.SetRenderSavings(everything);
    w.Render(*farm.scene, pose);
    EXPECT_GT(w.figures().instances, 10000);
    EXPECT_LE(w.figures().drawCalls, 64);
    w.SetRenderSavings(RenderSavings{});  // near and far grass are two looks each
    w.Render(*farm.scene, pose);
    EXPECT_LE(w.figures().drawCalls, 64);
}

}  // namespace
