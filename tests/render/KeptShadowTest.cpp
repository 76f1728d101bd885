// The shadow map is kept from frame to frame and mended where casters came, went or moved.
// Whatever changes (a bale lands, one is picked up, the car drives under a following
// camera), the mended map shows exactly what the whole map drawn again shows. And the
// sun's box stays put while the camera glides, moving by whole texels when it must.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SunShadow.h"
#include "render/OffscreenWindow.h"

namespace {

struct Yard {
    Scene scene;
    MaterialRef post = Material::Make({0.6f, 0.3f, 0.2f, 1.f});
    MaterialRef hay = Material::Make({0.95f, 0.8f, 0.3f, 1.f});
    MaterialRef paint = Material::Make({0.2f, 0.4f, 0.9f, 1.f});
    GameObject* car = nullptr;
    std::vector<GameObject*> bales;  // lying
    GameObject* spare = nullptr;     // a bale not yet thrown

    Yard() {
        GameObject* ground = scene.CreateObject("Ground");
        ground->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Plane),
                                           Material::Make({0.5f, 0.6f, 0.3f, 1.f}));
        ground->transform().SetLocalScale({60.f, 1.f, 60.f});
        for (int i = 0; i < 6; ++i) {
            GameObject* p = Put("Post", MeshKind::Box, post, {-5.f + 2.f * i, 0.f, 3.f});
            p->transform().SetLocalScale({0.5f, 3.f, 0.5f});
        }
        for (int i = 0; i < 8; ++i)
            bales.push_back(
                Put("Hay", MeshKind::HayBale, hay, {-4.f + 1.3f * i, 0.f, (i % 2) ? 1.2f : -1.f}));
        spare = Put("Hay", MeshKind::HayBale, hay, {2.5f, 0.f, 1.8f});
        spare->SetActive(false);
        car = Put("Car", MeshKind::Box, paint, {0.f, 0.f, -4.f});
        car->transform().SetLocalScale({1.6f, 1.2f, 2.6f});
    }
    GameObject* Put(const char* name, MeshKind kind, MaterialRef m, Vec3 at) {
        GameObject* o = scene.CreateObject(name);
        o->AddComponent<MeshRenderer>(MeshShape::Of(kind), std::move(m));
        o->transform().SetLocalPosition(at);
        return o;
    }
    // The field camera: above and behind the car, looking at it.
    CameraPose Following() const {
        const Vec3 at = car->transform().position();
        CameraPose pose;
        pose.position = at + Vec3(0.f, 14.f, -8.f);
        pose.rotation = math::LookRotation(at - pose.position);
        pose.fieldOfView = 55.f;
        return pose;
    }
};

struct Frame {
    std::vector<uint8_t> pixels;
    bool whole = false;
    int casters = 0;  // drawn into the map
};

Frame Draw(Yard& y, const CameraPose& pose) {
    GameWindow& w = OffscreenWindow();
    w.Render(y.scene, pose);
    return {w.ReadPixels(), w.figures().shadowWhole, w.figures().shadowCasters};
}

// The same casters drawn into a whole new map, in the same sun box.
Frame Redrawn(Yard& y, const CameraPose& pose) {
    OffscreenWindow().RedrawShadowMap();
    return Draw(y, pose);
}

TEST(KeptShadow, AMendedMapShowsWhatTheWholeMapDrawnAgainShows) {
    OffscreenWindow().SetRenderSavings(RenderSavings{});
    const std::vector<std::pair<const char*, std::function<void(Yard&)>>> changes = {
        {"a bale lands", [](Yard& y) { y.spare->SetActive(true); }},
        {"a bale beside a post's shadow is picked up",
         [](Yard& y) { y.bales[3]->SetActive(false); }},
        {"a bale lands and another is picked up",
         [](Yard& y) {
             y.spare->SetActive(true);
             y.bales[6]->SetActive(false);
         }},
        {"the car moves a step",
         [](Yard& y) {
             y.car->transform().SetLocalPosition({0.f, 0.f, -3.85f});
         }},
        {"a bale flies over the lying ones",
         [](Yard& y) {
             y.bales[2]->transform().SetLocalPosition({-1.f, 1.5f, 0.4f});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Yard y;
        const CameraPose pose = y.Following();  // the camera stays: only the casters change
        Draw(y, pose);
        const Frame before = Draw(y, pose);
        ASSERT_EQ(before.casters, 0) << "nothing changed: the map is kept";
        change(y);
        const Frame mended = Draw(y, pose);
        EXPECT_FALSE(mended.whole) << "mended, not drawn whole";
        const Frame whole = Redrawn(y, pose);
        EXPECT_TRUE(whole.whole);
        EXPECT_GT(whole.casters, mended.casters) << "the mending draws only what changed";
        EXPECT_TRUE(mended.pixels != before.pixels) << "the change shows";
        EXPECT_TRUE(mended.pixels == whole.pixels) << "the mended map is the whole map";
    }
}

TEST(KeptShadow, WhileTheCarDrivesUnderItsCameraTheMendedMapStaysTrue) {
    OffscreenWindow().SetRenderSavings(RenderSavings{});
    Yard y;
    Draw(y, y.Following());
    int wholeMaps = 0, differing = 0;
    constexpr int kFrames = 40;
    for (int i = 1; i <= kFrames; ++i) {
        y.car->transform().SetLocalPosition({0.f, 0.f, -4.f + 0.1f * i});  // 6 units a second
        if (i % 10 == 0) y.bales[i / 10]->SetActive(false);                // picked up
        if (i == 15) y.spare->SetActive(true);                             // and one lands
        const CameraPose pose = y.Following();
        const Frame mended = Draw(y, pose);
        wholeMaps += mended.whole ? 1 : 0;
        // Every fourth frame, after three mended in a row, against the whole map.
        if (i % 4 == 0) differing += mended.pixels == Redrawn(y, pose).pixels ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "frames whose mended map differs from the whole one";
    EXPECT_LE(wholeMaps, kFrames / 8) << "the sun's box is kept for many frames";
}

TEST(KeptShadow, GrassReadsTheShadowMapOnlyOnceItIsDrawn) {
    // Grass reads the map at its blades' corners, on the frame thread, as its draw is
    // issued. A map that takes long to draw (a roof of wide slabs over the field), drawn
    // whole frame after frame, must be whole by then: the last frame that draws it shows
    // what the next, which keeps it, shows. (Without the wait the grass read a map still
    // being drawn in about half the runs of this test.)
    OffscreenWindow().SetRenderSavings(RenderSavings{});
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Scene scene;
        const MaterialRef grass = Material::Make({0.4f, 0.8f, 0.2f, 1.f}, Shading::Grass);
        const MaterialRef slab = Material::Make({0.6f, 0.6f, 0.6f, 1.f});
        for (int i = 0; i < 900; ++i) {
            GameObject* t = scene.CreateObject("Grass");
            t->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::GrassTuft, 5), grass)
                ->SetCastShadows(false);
            t->transform().SetLocalPosition({(i % 30) * 0.6f - 9.f, 0.f, (i / 30) * 0.6f - 9.f});
        }
        for (int i = 0; i < 400; ++i) {
            GameObject* s = scene.CreateObject("Slab");
            s->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Box), slab);
            s->transform().SetLocalPosition({(i % 20) * 1.5f - 14.f, 6.f + 0.01f * i, 12.f});
            s->transform().SetLocalScale({12.f, 0.2f, 12.f});
        }
        CameraPose pose;
        pose.position = {0.f, 14.f, -12.f};
        pose.rotation = math::LookRotation(Vec3(0.f, -14.f, 12.f));
        GameWindow& w = OffscreenWindow();
        for (int frame = 0; frame < 6; ++frame) {  // back to back, as a window draws
            w.RedrawShadowMap();
            w.Render(scene, pose);
        }
        ASSERT_TRUE(w.figures().shadowWhole);
        const std::vector<uint8_t> drawing = w.ReadPixels();
        w.Render(scene, pose);
        ASSERT_EQ(w.figures().shadowCasters, 0) << "kept";
        EXPECT_TRUE(drawing == w.ReadPixels());
    }
}

TEST(KeptShadow, TheSunBoxStaysWhileTheCameraGlidesAndMovesByWholeTexels) {
    OffscreenWindow();  // a GL context for the map
    SunShadow sun;
    CameraPose pose;
    pose.rotation = math::LookRotation(Vec3(0.f, -14.f, 8.f));
    pose.fieldOfView = 55.f;
    const Vec4 mark(3.37f, 0.f, 7.71f, 1.f);  // a spot on the ground
    std::set<std::vector<float>> boxes;
    Vec2 firstTexel(0.f);
    for (int i = 0; i < 200; ++i) {
        pose.position = Vec3(0.03f * i, 14.f, -8.f + 0.05f * i);  // ten units on
        const Mat4 light = sun.FitKept(pose, 9.f / 16.f);
        boxes.insert(std::vector<float>(&light[0][0], &light[0][0] + 16));
        // Where the spot falls in the map, in texels: on the same place of its texel.
        const Vec2 texel = (Vec2(light * mark) * 0.5f + 0.5f) * static_cast<float>(sun.size());
        if (i == 0) firstTexel = texel;
        const Vec2 shift = texel - firstTexel;
        EXPECT_NEAR(shift.x, std::round(shift.x), 0.01f) << "frame " << i;
        EXPECT_NEAR(shift.y, std::round(shift.y), 0.01f) << "frame " << i;
    }
    EXPECT_GE(boxes.size(), 2u) << "the box follows the camera";
    EXPECT_LE(boxes.size(), 8u) << "in a few steps, not every frame";
}

}  // namespace
