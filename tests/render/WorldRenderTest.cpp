// The world renderer on offscreen GL: colours land where the scene puts them,
// draws are grouped, grass bends away from the saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/render/CullBounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/CameraMatrices.h"
#include "platform/sdl/FrameTimeline.h"
#include "render/OffscreenWindow.h"

namespace {

// Camera high above the origin looking straight down, +Z up the picture.
CameraPose TopDown(float height = 20.f) {
    // The field of view is vertical: from 20 units up, half the picture's height covers 20 × tan
    // 20° = 7.28 units of ground, and half the width of a 9:16 window about 4.1. Objects meant to
    // be seen must lie within that.
    CameraPose pose;
    pose.position = {0.f, height, 0.f};
    pose.rotation = math::Euler(90.f, 0.f, 0.f);  // +Z up the picture
    pose.fieldOfView = 40.f;
    return pose;
}

// A scene with two ready materials. The red is unlit, so a test can look for its colour without
// allowing for light and shade.
struct SmallField {
    Scene scene;
    MaterialRef ground = Material::Make({0.3f, 0.7f, 0.25f, 1.f});
    MaterialRef red = Material::Make({0.9f, 0.1f, 0.1f, 1.f}, Shading::Unlit);

    // Places the object in world space at the scene's root and returns it, so that a test can hide
    // it, move it or give it a parent afterwards.
    GameObject* Put(const char* name, MeshKind kind, MaterialRef m, Vec3 pos, Vec3 scale) {
        GameObject* o = scene.CreateObject(name);
        o->AddComponent<MeshRenderer>(MeshShape::Of(kind), std::move(m));
        o->transform().SetPosition(pos);
        o->transform().SetLocalScale(scale);
        return o;
    }
};

TEST(WorldRender, GroundAndBoxLandWhereTheCameraSeesThem) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {40, 1, 40});
    // A red box up the picture (+Z) and to the right (+X): the world is left-handed.
    f.Put("Box", MeshKind::Box, f.red, {3, 0, 3}, {2, 1, 2});
    GameWindow& w = OffscreenWindow();
    w.Render(f.scene, TopDown());
    Keep("render-ground.png");
    const auto px = w.ReadPixels();
    const int W = w.size().x, H = w.size().y;
    const Rgb centre = PixelAt(px, W, W / 2, H / 2);
    EXPECT_GT(centre.g, centre.r + 40) << "the ground's green fills the middle";
    // Box centre at +3, +3: right of and above the middle of the picture.
    const float unitsPerPixel = 2.f * 20.f * std::tan(glm::radians(20.f)) / H;
    // With H = 480 a pixel is 0.0303 units, so 3 units are 98 pixels: on a 270 × 480 window the
    // box is looked for at (233, 142) and its mirror image at (37, 142).
    const int bx = W / 2 + static_cast<int>(3.f / unitsPerPixel);
    const int by = H / 2 - static_cast<int>(3.f / unitsPerPixel);
    const Rgb box = PixelAt(px, W, bx, by);
    EXPECT_GT(box.r, 180);
    EXPECT_LT(box.g, 80);
    const Rgb mirrored = PixelAt(px, W, W - bx, by);
    EXPECT_LT(mirrored.r, mirrored.g) << "no box on the left: +X is on the right";
}

TEST(WorldRender, ThousandsOfSharedTuftsAreAFewDraws) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {40, 1, 40});
    auto grass = Material::Make({0.4f, 0.8f, 0.2f, 1.f}, Shading::Grass);
    auto hay = Material::Make({0.95f, 0.8f, 0.3f, 1.f});
    GameObject* field = f.scene.CreateObject("Field");
    for (int i = 0; i < 3000; ++i) {
        GameObject* t = f.scene.CreateObject("Tuft", field);
        t->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::GrassTuft), grass);
        t->transform().SetLocalPosition({(i % 60) * 0.12f - 3.6f, 0, (i / 60) * 0.12f - 3.f});
        t->transform().SetLocalScale(Vec3(0.3f + 0.05f * (i % 4)));  // each its own matrix
        t->transform().SetLocalEulerAngles({0.f, static_cast<float>(i * 37 % 360), 0.f});
    }
    for (int i = 0; i < 200; ++i)
        f.Put("Bale", MeshKind::HayBale, hay, {i % 20 * 0.35f - 3.5f, 0, -6.f + i / 20 * 0.3f},
              Vec3(0.5f));
    GameObject* hidden = f.Put("Hidden", MeshKind::Box, f.red, {0, 0, 0}, Vec3(1.f));
    hidden->SetActive(false);
    auto* stats = f.scene.CreateObject("Debug")->AddComponent<RenderStats>();

    GameWindow& w = OffscreenWindow();
    f.scene.shaderGlobals().SetVector("_PlayerPos", {0.5f, 0, -1.f, 0});  // some tufts bend
    RenderSavings oneTuftEach;
    oneTuftEach.grassInBatches = false;
    w.SetRenderSavings(oneTuftEach);
    w.Render(f.scene, TopDown());
    // Bales: a shadow draw and a colour draw; ground and grass cast no shadow; the sky.
    EXPECT_EQ(w.figures().drawCalls, 5);
    const auto oneEach = w.ReadPixels();
    // Batched, the tufts take a draw per window of 2,048 of them: still a handful, and the
    // same picture, also with the corners' normals and shades worked out in the program.
    w.SetRenderSavings(RenderSavings{});
    w.Render(f.scene, TopDown());
    EXPECT_LE(w.figures().drawCalls, 4 + 3000 / 2048 + 1);
    EXPECT_EQ(w.figures().instances, 1 + 3000 + 200);
    const auto batched = w.ReadPixels();
    const int W = w.size().x, H = w.size().y;
    int differ = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb a = PixelAt(batched, W, x, y), b = PixelAt(oneEach, W, x, y);
            differ += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_LT(differ, W * H / 2000) << "a few blade edges may round the other way";
    EXPECT_TRUE(stats->drawn);
    EXPECT_EQ(stats->drawCalls, w.figures().drawCalls);

    w.SetPerObjectDraws(true);
    w.Render(f.scene, TopDown());
    EXPECT_EQ(w.figures().drawCalls, 2 + 3000 + 400);
    w.SetPerObjectDraws(false);
}

TEST(WorldRender, SavingsLeaveThePictureAsItWasAndOffScreenCastersTheirShadows) {
    // Closed and open models, bales and a roof hanging outside the picture on the left
    // whose shadow falls inside it: the picture with every saving matches the one with none.
    SmallField f;
    auto lit = Material::Make({0.8f, 0.75f, 0.7f, 1.f});
    auto hay = Material::Make({0.95f, 0.8f, 0.3f, 1.f});
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {40, 1, 40});
    auto red = Material::Make({0.9f, 0.1f, 0.1f, 1.f});
    GameObject* roof = f.Put("Roof", MeshKind::Box, red, {-7.5f, 7.f, 0.f}, {2.f, 0.5f, 2.f});
    // The roof stands in a group box of its own, off screen as a whole; a far group of
    // posts is off screen with its shadow.
    GameObject* shed = f.scene.CreateObject("Shed");
    shed->transform().SetPosition({-7.5f, 0.f, 0.f});
    shed->AddComponent<CullBounds>(Vec3(0.f, 4.f, 0.f), Vec3(1.5f, 4.f, 1.5f));
    roof->SetParent(shed, true);
    GameObject* far = f.scene.CreateObject("FarCell");
    far->transform().SetPosition({-60.f, 0.f, 0.f});
    far->AddComponent<CullBounds>(Vec3(0.f, 1.f, 0.f), Vec3(4.f, 1.f, 4.f));
    for (int i = 0; i < 4; ++i)
        f.Put("Post", MeshKind::Box, lit, {-62.f + i, 0.f, 0.f}, Vec3(0.3f))->SetParent(far, true);
    f.Put("Building", MeshKind::Building, lit, {2.f, 0.f, -3.f}, Vec3(2.f));
    f.Put("Fence", MeshKind::Fence, lit, {-1.f, 0.f, -5.f}, Vec3(3.f));
    f.Put("Tree", MeshKind::Tree, lit, {2.5f, 0.f, 4.f}, Vec3(1.5f));
    for (int i = 0; i < 12; ++i)
        f.Put("Bale", MeshKind::HayBale, hay, {-2.f + (i % 4), 0.f, 1.f + i / 4}, Vec3(0.8f));
    // A patch of grass, batched and lean with the savings, one tuft an instance without.
    auto grass = Material::Make({0.4f, 0.8f, 0.2f, 1.f}, Shading::Grass);
    for (int i = 0; i < 400; ++i) {
        GameObject* t = f.Put("Tuft", MeshKind::GrassTuft, grass,
                              {3.f + (i % 20) * 0.15f, 0.f, -2.f + (i / 20) * 0.15f}, Vec3(0.4f));
        t->transform().SetLocalEulerAngles({0.f, static_cast<float>(i * 53 % 360), 0.f});
    }
    CameraPose pose = TopDown();
    pose.rotation = math::Euler(70.f, 10.f, 0.f);  // a little from the side: walls show
    pose.position = {0.f, 18.f, -7.f};
    GameWindow& w = OffscreenWindow();
    const auto picture = [&](const RenderSavings& s) {
        w.SetRenderSavings(s);
        w.Render(f.scene, pose);
        return w.ReadPixels();
    };
    RenderSavings none;
    none.offScreenCulling = none.cellCulling = none.keptCells = none.backFaceCulling = false;
    none.flatGroundCastsNone = none.keepStillShadow = false;
    none.cheapShadow = none.grassDetailByDistance = none.nearFirst = false;
    none.grassOneShadowTap = none.baleShadowStandIn = false;
    none.grassShadowAtCorners = none.shadeOneShadowTap = none.treeDetailByDistance = false;
    none.grassInBatches = none.grassLeanVertices = none.grassWithoutIndices = false;
    none.tuftsNearFirstByBatch = none.lightAtVertices = none.stubbleOneShadowTap = false;
    none.fogAtVertices = none.stalksByBits = false;
    const auto before = picture(none);
    const auto after = picture(RenderSavings{});
    EXPECT_EQ(w.figures().culledGroups, 1) << "the far group is skipped whole, the shed is not";
    Keep("render-savings.png");
    const int W = w.size().x, H = w.size().y;
    int differ = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb a = PixelAt(before, W, x, y), b = PixelAt(after, W, x, y);
            differ +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
        }
    EXPECT_LT(differ, W * H / 200) << "no more than a few shadow-edge pixels change";
    // The roof is out of the picture (no pixel is its red), its shadow is in it.
    roof->SetActive(false);
    const auto without = picture(RenderSavings{});
    int roofRed = 0, shaded = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb c = PixelAt(after, W, x, y), open = PixelAt(without, W, x, y);
            roofRed += c.r > c.g + 80;
            shaded += c.g + 30 < open.g;
        }
    EXPECT_EQ(roofRed, 0);
    EXPECT_GT(shaded, 30) << "the roof is off screen, its shadow is not";
}

// The pixel savings each keep the picture: the light at the vertices to a few levels on
// curved bales and a ball (flat faces the same), the stubble's one shadow tap on the
// rim of the shadows only, which still lie on it, the stalks placed by bits as many and as
// bright, and the fog from the vertices to a level.
// Each is switched off alone and the picture compared with all of them on.
TEST(WorldRender, PixelSavingsKeepThePictureClose) {
    // The stubble down the middle with bales and a roof's shadow on it, stripes on the left,
    // a checker and a ball on the right.
    SmallField f;
    f.Put("Stubble", MeshKind::Plane,
          Material::Make({0.55f, 0.6f, 0.3f, 1.f}, Shading::Lit, Pattern::Stubble), {0, 0, 0},
          {4, 1, 20});
    for (const auto& [pattern, x] :
         {std::pair{Pattern::Stripes, -3.75f}, std::pair{Pattern::Checker, 3.75f}}) {
        auto look = Material::Make({0.7f, 0.5f, 0.4f, 1.f}, Shading::Lit, pattern);
        look->SetTiling(6.f);
        f.Put("Patterned", MeshKind::Plane, look, {x, 0, 0}, {3.5f, 1, 20});
    }
    auto hay = Material::Make({0.95f, 0.8f, 0.3f, 1.f});
    for (int i = 0; i < 8; ++i)
        f.Put("Bale", MeshKind::HayBale, hay, {i % 2 ? 1.f : -1.f, 0.f, -7.f + 2.f * (i / 2)},
              Vec3(1.2f));
    f.Put("Ball", MeshKind::Sphere, Material::Make({0.3f, 0.4f, 0.9f, 1.f}), {3.75f, 0.f, -6.f},
          Vec3(2.5f));
    GameObject* roof = f.Put("Roof", MeshKind::Box, f.red, {-2.f, 4.f, 4.f}, {3.f, 0.3f, 2.f});
    GameWindow& w = OffscreenWindow();
    const auto picture = [&](const RenderSavings& s) {
        w.SetRenderSavings(s);
        w.Render(f.scene, TopDown(26.f));
        return w.ReadPixels();
    };
    const auto all = picture(RenderSavings{});
    Keep("render-pixel-savings.png");
    const int W = w.size().x, H = w.size().y;
    struct Case {
        const char* name;
        bool RenderSavings::*saving;
        int levels;  // a change up to this many levels of a channel is rounding or a shade
        int over;    // pixels that may change by more, none of them by more than 40 unless
        int over40;  // these
    };
    for (const Case& c :
         {// Curved faces, and the silhouette rows of the bales, where their sides turn away.
          Case{"light at vertices", &RenderSavings::lightAtVertices, 8, W * H / 200, 0},
          Case{"stubble one shadow tap", &RenderSavings::stubbleOneShadowTap, 1, W * H / 50,
               W * H / 500}}) {
        SCOPED_TRACE(c.name);
        RenderSavings without;
        without.*c.saving = false;
        const auto before = picture(without);
        int over = 0, over40 = 0, patterned = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgb a = PixelAt(all, W, x, y), b = PixelAt(before, W, x, y);
                const int d =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                over += d > c.levels;
                over40 += d > 40;
                if (x + 1 < W) patterned += std::abs(PixelAt(before, W, x + 1, y).r - b.r) > 8;
            }
        EXPECT_LE(over, c.over);
        EXPECT_LE(over40, c.over40);
        EXPECT_GT(patterned, W * H / 20) << "the stripes, checker and stalks show";
    }
    // The roof's shadow still lies on the stubble read with one tap.
    roof->SetActive(false);
    const auto open = picture(RenderSavings{});
    roof->SetActive(true);
    int shaded = 0;
    for (int y = 0; y < H; ++y)
        for (int x = W / 3; x < 2 * W / 3; ++x)
            shaded += PixelAt(all, W, x, y).g + 30 < PixelAt(open, W, x, y).g;
    EXPECT_GT(shaded, W * H / 100) << "the roof's shadow lies on the stubble";
    // The stalks placed by integer bits stand elsewhere than the sine put them, as many and
    // as bright: the stubble strip's mean red and its change from pixel to pixel are kept.
    const auto redOfStubble = [&](const std::vector<uint8_t>& p) {
        double sum = 0, steps = 0, n = 0;
        for (int y = H / 10; y < 9 * H / 10; ++y)
            for (int x = W / 2 - W / 12; x < W / 2 + W / 12; ++x, ++n) {
                sum += PixelAt(p, W, x, y).r;
                steps += std::abs(PixelAt(p, W, x + 1, y).r - PixelAt(p, W, x, y).r);
            }
        return std::pair{sum / n, steps / n};
    };
    RenderSavings bySine;
    bySine.stalksByBits = false;
    const auto [sineMean, sineSteps] = redOfStubble(picture(bySine));
    const auto [bitsMean, bitsSteps] = redOfStubble(all);
    EXPECT_NEAR(bitsMean, sineMean, 2.0);
    EXPECT_NEAR(bitsSteps, sineSteps, 0.15 * sineSteps);
    // The fog from the vertices, seen from a hundred units out over a wide plain ground: the
    // stubble, bales and ball take it from their vertices, the ground (one face from under
    // the eye to far beyond the fog's start) its pixels' own.
    f.Put("Wide ground", MeshKind::Plane, f.ground, {0.f, -0.02f, 0.f}, {300, 1, 300});
    CameraPose far;
    far.position = {0.f, 20.f, -110.f};
    far.rotation = math::LookRotation(-far.position);
    far.fieldOfView = 40.f;
    const auto fogged = [&](bool atVertices) {
        RenderSavings s;
        s.fogAtVertices = atVertices;
        w.SetRenderSavings(s);
        w.Render(f.scene, far);
        return w.ReadPixels();
    };
    const auto perPixel = fogged(false), atVertices = fogged(true);
    Keep("render-fog-at-vertices.png");
    int over = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb a = PixelAt(perPixel, W, x, y), b = PixelAt(atVertices, W, x, y);
            over += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
    EXPECT_LE(over, W * H / 1000) << "the fog from the vertices is the pixels' own to a level";
    const Rgb nearGround = PixelAt(atVertices, W, W / 2, H - 3);
    const Rgb farGround = PixelAt(atVertices, W, W / 2, 2 * H / 5);  // rows top down
    EXPECT_GT(farGround.b, nearGround.b + 20) << "the fog shows: the far ground turns to the sky";
    w.SetRenderSavings(RenderSavings{});
}

// Grass reads one shadow tap, per pixel or at its blades' corners: a roof's shadow still
// lies on the field, with the outline of the four-tap shadow but for its rim (at the
// corners, the blades that cross the rim: a blade's width of it, seen this close).
TEST(WorldRender, GrassInOneTapShadeKeepsTheShadowOfFourTaps) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {40, 1, 40});
    auto grass = Material::Make({0.4f, 0.8f, 0.2f, 1.f}, Shading::Grass);
    for (int i = 0; i < 3600; ++i)
        f.Put("Tuft", MeshKind::GrassTuft, grass, {(i % 60) * 0.2f - 6.f, 0, (i / 60) * 0.2f - 6.f},
              Vec3(0.5f));
    auto red = Material::Make({0.9f, 0.1f, 0.1f, 1.f});
    GameObject* roof = f.Put("Roof", MeshKind::Box, red, {-7.5f, 7.f, 0.f}, {3.f, 0.5f, 3.f});
    GameWindow& w = OffscreenWindow();
    const auto picture = [&](bool oneTap, bool atCorners) {
        RenderSavings s;
        s.grassOneShadowTap = oneTap;
        s.grassShadowAtCorners = atCorners;
        w.SetRenderSavings(s);
        w.Render(f.scene, TopDown(14.f));
        return w.ReadPixels();
    };
    const auto four = picture(false, false);
    for (const bool atCorners : {false, true}) {
        SCOPED_TRACE(atCorners ? "at the blades' corners" : "per pixel");
        const auto one = picture(true, atCorners);
        roof->SetActive(false);
        const auto open = picture(true, atCorners);
        roof->SetActive(true);
        const int W = w.size().x, H = w.size().y;
        int shaded = 0, differ = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgb a = PixelAt(one, W, x, y), b = PixelAt(four, W, x, y);
                shaded += a.g + 30 < PixelAt(open, W, x, y).g;
                differ +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
            }
        EXPECT_GT(shaded, W * H / 100) << "the roof's shadow lies on the grass";
        EXPECT_LT(differ, W * H / (atCorners ? 100 : 500))
            << "one tap changes only rim pixels of the shadow";
    }
    w.SetRenderSavings(RenderSavings{});
}

// The four shadow taps read texel by texel give the driver's filtered sum: a roof's and a
// bale's soft shadows on the ground come out the same either way.
TEST(WorldRender, ShadowReadByTexelMatchesTheFilteredTaps) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {40, 1, 40});
    f.Put("Roof", MeshKind::Box, Material::Make({0.9f, 0.1f, 0.1f, 1.f}), {-2.f, 4.f, 0.f},
          {3.f, 0.5f, 2.f});
    f.Put("Bale", MeshKind::HayBale, Material::Make({0.95f, 0.8f, 0.3f, 1.f}), {2.f, 0.f, 1.f},
          Vec3(1.2f));
    GameWindow& w = OffscreenWindow();
    const auto picture = [&](bool byTexel) {
        RenderSavings s;
        s.shadowByTexel = byTexel;
        w.SetRenderSavings(s);
        w.Render(f.scene, TopDown(14.f));
        return w.ReadPixels();
    };
    const auto texels = picture(true), filtered = picture(false);
    w.SetRenderSavings(RenderSavings{});
    const int W = w.size().x, H = w.size().y;
    int worst = 0, shaded = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb a = PixelAt(texels, W, x, y), b = PixelAt(filtered, W, x, y);
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            shaded += b.g < 110 && b.r < 110;  // the ground in shadow, darker than in the sun
        }
    EXPECT_GT(shaded, W * H / 100) << "the shadows lie on the ground";
    EXPECT_LE(worst, 2) << "the same shadow to a level or two of rounding";
}

// Trees and bushes far from the camera are drawn with fewer sides: fewer vertices, the same
// clumps but for pixels on their outlines; near ones are the full models.
TEST(WorldRender, FarTreesKeepTheirShapeWithFewerSides) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 50}, {200, 1, 200});
    auto crown = Material::Make({0.3f, 0.55f, 0.2f, 1.f});
    GameObject* belt = f.scene.CreateObject("Belt");
    for (int i = 0; i < 6; ++i) {
        GameObject* tree =
            f.Put("Tree", MeshKind::Tree, crown, {-10.f + 4.f * i, 0.f, 55.f}, Vec3(3.f));
        tree->GetComponent<MeshRenderer>()->SetMesh(MeshShape::Of(MeshKind::Tree, i % 3));
        tree->SetParent(belt, true);
    }
    GameWindow& w = OffscreenWindow();
    const auto picture = [&](float cameraZ, bool farDetail) {
        RenderSavings s;
        s.treeDetailByDistance = farDetail;
        w.SetRenderSavings(s);
        CameraPose pose;
        pose.position = {0.f, 8.f, cameraZ};
        pose.rotation = math::LookRotation(Vec3(0.f, 3.f, 55.f) - pose.position);
        pose.fieldOfView = 40.f;
        w.Render(f.scene, pose);
        return std::pair{w.ReadPixels(), w.figures().colourVertices};
    };
    const int W = w.size().x, H = w.size().y;
    const auto [full, fullVertices] = picture(0.f, false);
    const auto [plainer, plainerVertices] = picture(0.f, true);
    belt->SetActive(false);
    const auto open = picture(0.f, true).first;
    belt->SetActive(true);
    int covered = 0, differ = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb a = PixelAt(full, W, x, y), b = PixelAt(plainer, W, x, y);
            const Rgb g = PixelAt(open, W, x, y);
            covered += std::abs(a.g - g.g) + std::abs(a.r - g.r) > 30;
            differ +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
        }
    EXPECT_LT(plainerVertices, fullVertices * 3 / 4) << "the far belt sends fewer vertices";
    EXPECT_GT(covered, W * H / 100) << "the trees are in the picture";
    EXPECT_LT(differ, covered / 10) << "only pixels on their outlines change";
    EXPECT_EQ(picture(35.f, true), picture(35.f, false)) << "near trees are the full models";
    w.SetRenderSavings(RenderSavings{});
}

// A shadow map drawn from the same casters is kept; when a caster moves it is drawn again,
// and the picture is the one a map drawn every frame gives.
// A building faded while it hides the car shows what is behind it as a single see-through
// layer would: its front wall, far wall and roof do not add up to a solid.
TEST(WorldRender, AFadedBuildingShowsWhatIsBehindItThroughOneLayer) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {60, 1, 60});
    f.Put("Car", MeshKind::Box, f.red, {0, 1.5f, 5}, {3, 3, 3});
    CameraPose pose;
    pose.position = {0.f, 6.f, -12.f};
    pose.rotation = math::Euler(17.f, 0.f, 0.f);  // down at the car, over the building
    pose.fieldOfView = 40.f;
    GameWindow& w = OffscreenWindow();
    const int W = w.size().x, H = w.size().y;
    const Vec4 clip = CameraMatrices::Projection(pose, float(W) / float(H)) *
                      CameraMatrices::View(pose) * Vec4(0.f, 1.5f, 5.f, 1.f);
    const int x = int((clip.x / clip.w * 0.5f + 0.5f) * float(W));
    const int y = int((0.5f - clip.y / clip.w * 0.5f) * float(H));
    w.Render(f.scene, pose);
    const Rgb car = PixelAt(w.ReadPixels(), W, x, y);
    ASSERT_GT(car.r, car.g + 60) << "the car is where the camera looks";

    constexpr float kFaded = 0.35f;  // as the farmyard's buildings fade
    auto wall = Material::Make({0.1f, 0.1f, 0.1f, kFaded}, Shading::Transparent);
    f.Put("Barn", MeshKind::Building, wall, {0, 0, 0}, {4, 4, 4});
    w.Render(f.scene, pose);
    Keep("render-faded-building.png");
    const Rgb through = PixelAt(w.ReadPixels(), W, x, y);
    // One layer keeps 65 % of the car's red; two would keep 42 %.
    EXPECT_GT(through.r, int((1.f - kFaded) * float(car.r)) - 12) << "r " << int(through.r);
    EXPECT_LT(through.r, car.r) << "the building is seen too";
}

TEST(WorldRender, AStillShadowIsKeptUntilACasterMoves) {
    SmallField f;
    f.Put("Ground", MeshKind::Plane, f.ground, {0, 0, 0}, {40, 1, 40});
    GameObject* post = f.Put("Post", MeshKind::Box, Material::Make({0.8f, 0.75f, 0.7f, 1.f}),
                             {0, 0, 0}, {1, 4, 1});
    GameWindow& w = OffscreenWindow();
    // The map kept whole, in the box fitted every frame (the mended map: KeptShadowTest).
    RenderSavings keptWhole;
    keptWhole.keepStillCasters = false;
    w.SetRenderSavings(keptWhole);
    const auto picture = [&] {
        w.Render(f.scene, TopDown());
        return std::pair{w.ReadPixels(), w.figures().drawCalls};
    };
    const auto [first, drawn] = picture();
    const auto [again, kept] = picture();
    EXPECT_EQ(kept, drawn - 1) << "the post's shadow draw is left out";
    EXPECT_EQ(again, first);

    post->transform().SetPosition({3, 0, 2});
    const auto [moved, redrawn] = picture();
    EXPECT_EQ(redrawn, drawn);
    EXPECT_NE(moved, first);
    RenderSavings everyFrame = keptWhole;
    everyFrame.keepStillShadow = false;
    w.SetRenderSavings(everyFrame);
    EXPECT_EQ(picture().first, moved) << "the same picture as a map drawn every frame";
    w.SetRenderSavings(RenderSavings{});
}

// Handing the colour pass to the rasterizer in parts changes when its pixels are shaded, not
// what they become: a field of two grass looks under a roof's and bales' shadows, the map
// drawn in the frame (the grass reads it at its corners, after waiting for it) and a bale
// moved between frames, is the same to the pixel with the hand-overs and without them.
TEST(WorldRender, HandOversKeepThePictureToThePixel) {
    SmallField f;
    f.Put("Stubble", MeshKind::Plane,
          Material::Make({0.55f, 0.6f, 0.3f, 1.f}, Shading::Lit, Pattern::Stubble), {0, 0, 0},
          {40, 1, 40});
    const MaterialRef grass[] = {Material::Make({0.4f, 0.8f, 0.2f, 1.f}, Shading::Grass),
                                 Material::Make({0.5f, 0.75f, 0.25f, 1.f}, Shading::Grass)};
    for (int i = 0; i < 2400; ++i)
        f.Put("Tuft", MeshKind::GrassTuft, grass[i / 1200],
              {(i % 48) * 0.25f - 6.f, 0, (i / 48) * 0.25f - 6.f}, Vec3(0.5f));
    auto hay = Material::Make({0.95f, 0.8f, 0.3f, 1.f});
    std::vector<GameObject*> bales;
    for (int i = 0; i < 6; ++i)
        bales.push_back(
            f.Put("Bale", MeshKind::HayBale, hay, {-4.f + 1.6f * i, 0.f, 1.f}, Vec3(1.2f)));
    f.Put("Roof", MeshKind::Box, f.red, {-3.f, 5.f, -3.f}, {3.f, 0.4f, 3.f});
    f.Put("Shade", MeshKind::Plane,
          Material::Make({0.f, 0.f, 0.f, 0.4f}, Shading::Transparent, Pattern::Soft),
          {2.f, 0.02f, -3.f}, {3, 1, 3});
    GameWindow& w = OffscreenWindow();
    FrameTimeline line;
    const auto pictures = [&](const RenderSavings& s) {
        w.SetRenderSavings(s);
        w.SetFrameTimeline(&line);
        std::vector<std::vector<uint8_t>> shots;
        for (int frame = 0; frame < 3; ++frame) {
            bales[frame]->transform().SetPosition({-4.f + 1.6f * frame, 0.f, 1.f + frame});
            line.Begin();
            w.Render(f.scene, TopDown(14.f));
            shots.push_back(w.ReadPixels());
        }
        w.SetFrameTimeline(nullptr);
        for (int frame = 0; frame < 3; ++frame)
            bales[frame]->transform().SetPosition({-4.f + 1.6f * frame, 0.f, 1.f});
        return shots;
    };
    RenderSavings inOne;
    inOne.handOverBeforeGrass = inOne.handOverAmidGrass = inOne.handOverAfterGrass = false;
    const auto whole = pictures(inOne);
    const auto inParts = pictures(RenderSavings{});
    Keep("render-hand-overs.png");
    std::vector<std::string> steps;
    for (const FrameTimeline::Step& s : line.steps()) steps.emplace_back(s.name);
    for (const char* handOver :
         {"hand-over before grass", "hand-over amid grass", "hand-over after grass"})
        EXPECT_NE(std::find(steps.begin(), steps.end(), handOver), steps.end()) << handOver;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(inParts[frame], whole[frame]) << frame;
    w.SetRenderSavings(RenderSavings{});
}

TEST(WorldRender, GrassBendsAwayFromThePlayerPosition) {
    // One big tuft seen from the side; "_PlayerPos" just left of it pushes it right.
    auto render = [](bool withPlayer) {
        // Each run builds its own scene, so the player position of one cannot reach the other.
        SmallField f;
        auto grass = Material::Make({0.2f, 0.9f, 0.2f, 1.f}, Shading::Grass);
        f.Put("Tuft", MeshKind::GrassTuft, grass, {0, 0, 0}, Vec3(3.f));
        if (withPlayer) f.scene.shaderGlobals().SetVector("_PlayerPos", {-0.8f, 0, 0, 0});
        CameraPose side;
        // Looking along +Z from behind the tuft puts +X on the right of the picture, so a bend
        // towards +X raises the mean column.
        side.position = {0, 1.5f, -12};
        side.rotation = math::LookRotation({0, 0, 1});
        GameWindow& w = OffscreenWindow();
        w.Render(f.scene, side);
        const auto px = w.ReadPixels();
        double sumX = 0, n = 0;
        for (int y = 0; y < w.size().y; ++y)
            for (int x = 0; x < w.size().x; ++x) {
                const Rgb c = PixelAt(px, w.size().x, x, y);
                // Adds up the columns of clearly green pixels. Their mean is the tuft's horizontal
                // centre, which shifts as the blades lean.
                if (c.g > c.b + 30 && c.g > c.r + 30) sumX += x, n += 1;
            }
        // -1 means no green was found. The assert below catches that for the still tuft, and the
        // comparison after it for the bent one.
        return n > 0 ? sumX / n : -1.0;
    };
    const double still = render(false), bent = render(true);
    ASSERT_GT(still, 0);
    EXPECT_GT(bent, still + 5) << "the tuft's green moves right, away from the saw";
}

TEST(WorldRender, WaterScrollsItsOwnMaterialAndLeavesTheSharedOneAlone) {
    SmallField f;
    auto water = Material::Make({0.2f, 0.5f, 0.85f, 1.f}, Shading::Unlit, Pattern::Ripples);
    water->SetTiling(0.5f);
    auto* left = f.Put("WaterL", MeshKind::WaterPlane, water, {-4, 0, 0}, {8, 1, 16})
                     ->GetComponent<MeshRenderer>();
    f.Put("WaterR", MeshKind::WaterPlane, water, {4, 0, 0}, {8, 1, 16});
    GameWindow& w = OffscreenWindow();
    // Renders afresh on every call and returns the red channel of one half. Two columns on each
    // side of the middle are skipped so that the seam between the planes belongs to neither: at W
    // = 270 the halves are columns 0 to 132 and 137 to 269.
    auto half = [&](bool leftHalf) {
        w.Render(f.scene, TopDown());
        const auto px = w.ReadPixels();
        std::vector<uint8_t> out;
        const int W = w.size().x;
        for (int y = 0; y < w.size().y; ++y)
            for (int x = leftHalf ? 0 : W / 2 + 2; x < (leftHalf ? W / 2 - 2 : W); ++x)
                out.push_back(px[(static_cast<size_t>(y) * W + x) * 4]);
        return out;
    };
    // Both references must be taken before the offset changes.
    const auto left0 = half(true), right0 = half(false);
    // material() gives this renderer a material of its own to change. The last check confirms that
    // the shared one still has a zero offset.
    left->material().SetTextureOffset("_BaseMap", {0.3f, 0.f});
    EXPECT_NE(half(true), left0) << "the left water's ripples moved";
    EXPECT_EQ(half(false), right0) << "the shared material of the right water kept its offset";
    EXPECT_EQ(water->GetTextureOffset("_BaseMap"), Vec2(0.f));
}

TEST(WorldRender, ParticlesAdvanceOnlyWhenDrawnAndShowAsOneDraw) {
    SmallField f;
    GameObject* point = f.scene.CreateObject("SalePoint");
    ParticleBurst::Settings s;
    s.burstCount = 30;
    // The steps below add up to about 0.57 seconds, so no particle reaches the end of its life
    // during the test.
    s.lifetimeSeconds = 1.f;
    s.gravity = 0.f;
    auto* fx = point->AddComponent<ParticleBurst>(s);
    fx->Play();
    ASSERT_EQ(fx->particles().size(), 30u);
    f.scene.Step(1.0 / 60.0);
    EXPECT_EQ(fx->particles()[0].age, 0.f) << "the frame loop alone never moves them";
    GameWindow& w = OffscreenWindow();
    w.Render(f.scene, TopDown());
    EXPECT_EQ(w.figures().drawCalls, 2) << "the sky and every particle";
    // Read after the first draw, which may already have aged the particles, so the next check
    // measures one step alone.
    const float before = fx->particles()[0].age;
    f.scene.Step(0.05);
    w.Render(f.scene, TopDown());
    const float age = fx->particles()[0].age;
    EXPECT_FLOAT_EQ(age, before + 0.05f) << "drawing advances them by the scene's frame time";
    fx->Pause();
    // Half a second passes and a draw follows, which would age running particles; the age must
    // stay exactly equal.
    f.scene.Step(0.5);
    w.Render(f.scene, TopDown());
    EXPECT_EQ(fx->particles()[0].age, age) << "paused particles stay frozen";
}

}  // namespace
