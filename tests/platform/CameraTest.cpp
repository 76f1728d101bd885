#include <gtest/gtest.h>

#include <cmath>

#include "platform/motion/CameraBrain.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

void Frames(Scene& s, int n) {
    for (int i = 0; i < n; ++i) s.Step(Scene::kHeadlessFrame);
}

// The two rigs of the car camera: the farmyard ("main") and the grass field ("grass").
struct Rigs {
    Scene scene;
    VirtualCamera* main = Rig("main", {0.f, 10.f, 0.f}, 50);
    VirtualCamera* grass = Rig("grass", {0.f, 10.f, 40.f}, 30);

    VirtualCamera* Rig(const char* name, Vec3 at, int priority) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        auto* rig = o->AddComponent<VirtualCamera>();
        rig->SetPriority(priority);
        return rig;
    }
    // The camera switch of the car: true for the farmyard rig.
    void Switch(bool mainPlane) {
        grass->SetPriority(mainPlane ? 30 : 50);
        main->SetPriority(mainPlane ? 50 : 30);
    }
};

TEST(Camera, TheHighestPriorityIsLiveAndTheFirstLiveRigIsCutTo) {
    Rigs r;
    r.scene.cameras().SetBlendSeconds(1.f);
    Frames(r.scene, 1);
    EXPECT_EQ(r.scene.cameras().liveName(), "main");
    EXPECT_FALSE(r.scene.cameras().isBlending());
    EXPECT_EQ(r.scene.cameras().pose().position, Vec3(0.f, 10.f, 0.f));
}

TEST(Camera, APrioritySwitchBlendsOverTheSetTime) {
    Rigs r;
    CameraBrain& brain = r.scene.cameras();
    brain.SetBlendSeconds(0.5f);
    Frames(r.scene, 1);

    r.Switch(false);
    Frames(r.scene, 1);  // live from the end of this frame, the blend starts where the camera was
    EXPECT_EQ(brain.liveCamera(), r.grass);
    EXPECT_TRUE(brain.isBlending());
    EXPECT_EQ(brain.pose().position, Vec3(0.f, 10.f, 0.f));

    Frames(r.scene, 15);
    EXPECT_NEAR(brain.pose().position.z, 20.f, 0.01f);  // half the time, half the way (ease in-out)
    Frames(r.scene, 15);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_EQ(brain.pose().position, Vec3(0.f, 10.f, 40.f));

    r.Switch(true);
    Frames(r.scene, 31);
    EXPECT_EQ(brain.liveName(), "main");
    EXPECT_EQ(brain.pose().position, Vec3(0.f, 10.f, 0.f));
}

TEST(Camera, EqualPrioritiesGoToTheRigActivatedLastAndInactiveRigsNeverLive) {
    Rigs r;
    r.grass->SetPriority(50);
    Frames(r.scene, 1);
    EXPECT_EQ(r.scene.cameras().liveName(), "grass");  // created (activated) after "main"
    r.main->gameObject().SetActive(false);
    r.main->gameObject().SetActive(true);
    Frames(r.scene, 1);
    EXPECT_EQ(r.scene.cameras().liveName(), "main");
    r.main->gameObject().SetActive(false);
    r.grass->SetPriority(1);
    Frames(r.scene, 1);
    EXPECT_EQ(r.scene.cameras().liveName(), "grass");
}

TEST(Camera, ARigFollowsAndLooksAtItsTargets) {
    Scene scene;
    GameObject* car = scene.CreateObject("car");
    car->transform().SetPosition({5.f, 0.f, 18.f});
    auto* rig = scene.CreateObject("rig")->AddComponent<VirtualCamera>();
    rig->SetFollow(&car->transform(), {0.f, 10.f, -10.f});
    rig->SetLookAt(&car->transform());
    Frames(scene, 1);
    const CameraPose& p = scene.cameras().pose();
    EXPECT_EQ(p.position, Vec3(5.f, 10.f, 8.f));
    const Vec3 f = p.rotation * math::kForward;
    EXPECT_NEAR(f.y, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5f);
}

struct ProjectCase {
    Vec3 world;
    Vec3 screen;  // pixels (bottom-left origin) and depth
};

class CameraProjection : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(CameraProjection, WorldToScreenUsesTheLivePoseAndTheScreenSize) {
    Scene scene;
    scene.cameras().SetScreenSize(1080.f, 1920.f);
    auto* rig = scene.CreateObject("rig")->AddComponent<VirtualCamera>();
    rig->SetFieldOfView(90.f);  // at depth 10 the screen spans ±10 high and ±5.625 wide
    Frames(scene, 1);
    const Vec3 s = scene.cameras().WorldToScreen(GetParam().world);
    EXPECT_NEAR(s.x, GetParam().screen.x, 1e-2f);
    EXPECT_NEAR(s.y, GetParam().screen.y, 1e-2f);
    EXPECT_NEAR(s.z, GetParam().screen.z, 1e-4f);
    EXPECT_EQ(scene.cameras().screenSize(), Vec2(1080.f, 1920.f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjection,
    ::testing::Values(ProjectCase{{0.f, 0.f, 10.f}, {540.f, 960.f, 10.f}},
                      ProjectCase{{5.625f, 10.f, 10.f}, {1080.f, 1920.f, 10.f}},
                      ProjectCase{{-2.8125f, -5.f, 10.f}, {270.f, 480.f, 10.f}},
                      ProjectCase{{0.f, 0.f, -4.f}, {540.f, 960.f, -4.f}}));

// What the reference portrait screen shows across must stay on screen when the
// window is narrower (9:21), also after a live resize; a wider window (4:3)
// keeps the rig's vertical view and sees more at the sides.
TEST(Camera, ANarrowScreenKeepsTheReferenceWidthInView) {
    struct Case {
        Vec2 screen;
        float across;  // where the reference's right edge lands, share of the width
        float fov;     // degrees, vertical, as drawn
    };
    const float wideFov = glm::degrees(2.f * std::atan(std::tan(glm::radians(20.f)) * 1.3125f));
    for (const Case c : {Case{{1080.f, 1920.f}, 1.f, 40.f}, Case{{432.f, 1008.f}, 1.f, wideFov},
                         Case{{1200.f, 900.f}, 0.5f + 0.5f * (9.f / 16.f) / (4.f / 3.f), 40.f}}) {
        Scene scene;
        auto* rig = scene.CreateObject("rig")->AddComponent<VirtualCamera>();
        rig->SetFieldOfView(40.f);
        Frames(scene, 1);
        scene.cameras().SetScreenSize(c.screen.x, c.screen.y);  // a resize between frames
        // At depth 10, the reference screen's right edge.
        const Vec3 edge(10.f * std::tan(glm::radians(20.f)) * (9.f / 16.f), 0.f, 10.f);
        EXPECT_NEAR(scene.cameras().WorldToScreen(edge).x / c.screen.x, c.across, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(scene.cameras().pose().fieldOfView, c.fov, 1e-3f);
        Frames(scene, 1);
        EXPECT_NEAR(scene.cameras().pose().fieldOfView, c.fov, 1e-3f) << "kept after a frame";
    }
}

}  // namespace
