/*
 * Checks how a curve through given points is measured and how a controller carries an object along
 * it. The tests set a spline's points, link a controller to it, call Prepare to place the object,
 * and then let scene frames or a direct Advance move it. Position is a fraction of the track's
 * length from 0 to 1, while speed is in units per second, so the expected values are speed × time
 * ÷ length.
 */
#include <gtest/gtest.h>

#include "platform/motion/Spline.h"
#include "platform/motion/SplineController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

void Frames(Scene& s, int n) {
    for (int i = 0; i < n; ++i) s.Step(Scene::kHeadlessFrame);
}

// A straight track of 100 units along +Z from the origin, and a trolley on it.
struct Track {
    // Declared first because the initialisers below call it, and members are built in declaration
    // order.
    Scene scene;
    Spline* line = scene.CreateObject("line")->AddComponent<Spline>();
    GameObject* trolley = scene.CreateObject("trolley");
    SplineController* ctrl = trolley->AddComponent<SplineController>();
    Track() {
        // The middle point is at 40, not 50, so the two spans differ in length. A position counted
        // per span instead of by length would miss the expected z values: 0.036 must land at 3.6.
        line->SetPoints({{0.f, 0.f, 0.f}, {0.f, 0.f, 40.f}, {0.f, 0.f, 100.f}});
        ctrl->SetSpline(line);
    }
};

TEST(Spline, PassesThroughItsPointsAndMeasuresItsLength) {
    Scene scene;
    auto* s = scene.CreateObject("s")->AddComponent<Spline>();
    const std::vector<Vec3> pts{{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 30}};
    s->SetPoints(pts);
    EXPECT_EQ(s->PositionAt(0.f), pts.front());
    EXPECT_EQ(s->PositionAt(1.f), pts.back());
    for (const Vec3& p : pts) {
        float nearest = 1e9f;
        // The curve is a little over 42 units long, so 2001 samples lie about 0.02 apart, well
        // within the 0.05 allowed below.
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, glm::length(s->PositionAt(i / 2000.f) - p));
        EXPECT_LT(nearest, 0.05f);
    }
    EXPECT_GT(s->Length(), 3.f * glm::length(Vec3(10, 0, 10)) - 0.01f);  // at least the chords
}

TEST(Spline, PointsAreLocalToTheSplineObject) {
    Scene scene;
    GameObject* o = scene.CreateObject("s");
    o->transform().SetPosition({23.f, 0.f, 70.f});
    auto* s = o->AddComponent<Spline>();
    s->SetPoints({{0, 0, 0}, {0, 0, 10}});
    // Half of the 10 local units is z 5, and the object's own z of 70 makes it 75.
    EXPECT_EQ(s->PositionAt(0.5f), Vec3(23.f, 0.f, 75.f));
    EXPECT_NEAR(s->DirectionAt(0.5f).z, 1.f, 1e-5f);
}

struct SpeedCase {
    float speed;  // units per second
    int frames;
    float position;  // relative
};

// Runs one speed and frame count per case. At 30 units per second, 120 frames are 2 s, or 60 of
// the 100 units, which is position 0.6. 600 frames would cover 300 units, so the position is held
// at 1.
class SplineSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SplineSpeed, MovesItsObjectAtUnitsPerSecondAlongTheLength) {
    const SpeedCase c = GetParam();
    Track t;
    t.ctrl->SetSpeed(c.speed);
    EXPECT_EQ(t.ctrl->speed(), c.speed);
    t.ctrl->Prepare();
    Frames(t.scene, c.frames);
    EXPECT_NEAR(t.ctrl->position(), c.position, 1e-4f);
    EXPECT_NEAR(t.trolley->transform().position().z, c.position * 100.f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineSpeed,
                         ::testing::Values(SpeedCase{10.f, 60, 0.1f}, SpeedCase{0.f, 60, 0.f},
                                           SpeedCase{30.f, 120, 0.6f},
                                           SpeedCase{30.f, 600, 1.f}));  // held at the end

TEST(Spline, PrepareGoesBackToTheInitialPosition) {
    Track t;
    t.ctrl->SetInitialPosition(0.036f);
    t.ctrl->Prepare();
    EXPECT_NEAR(t.trolley->transform().position().z, 3.6f, 0.02f);  // placed before it starts
    t.ctrl->SetSpeed(20.f);
    Frames(t.scene, 60);
    // One second at 20 units per second adds 0.2 to 0.036. Without this check the second Prepare
    // could pass simply because the trolley never moved.
    ASSERT_GT(t.ctrl->position(), 0.2f);
    t.ctrl->SetSpeed(0.f);
    t.ctrl->Prepare();
    EXPECT_FLOAT_EQ(t.ctrl->position(), 0.036f);
    EXPECT_NEAR(t.trolley->transform().position().z, 3.6f, 0.02f);
    Frames(t.scene, 30);
    EXPECT_FLOAT_EQ(t.ctrl->position(), 0.036f);  // speed 0: it waits
}

TEST(Spline, AnInitialPositionSetAfterPrepareIsUsedByTheNextPrepare) {
    Track t;
    t.ctrl->Prepare();
    t.ctrl->SetInitialPosition(0.5f);
    // The setter alone doesn't move the controller; the new start counts only from the next
    // Prepare.
    EXPECT_FLOAT_EQ(t.ctrl->position(), 0.f);
    t.ctrl->Prepare();
    EXPECT_FLOAT_EQ(t.ctrl->position(), 0.5f);
}

TEST(Spline, StopHoldsAtTheEndFacingAlongTheTrackAndReportsItOnce) {
    Track t;
    int ends = 0;
    t.ctrl->SetOnEnd([&] { ++ends; });
    t.ctrl->SetSpeed(50.f);
    t.ctrl->Prepare();
    // The end is reached after 2 s, or 120 frames. The other 120 frames would raise the count
    // above 1 if the callback ran on each frame spent at the end.
    Frames(t.scene, 240);
    EXPECT_TRUE(t.ctrl->atEnd());
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(t.trolley->transform().position().z, 100.f, 1e-3f);
    EXPECT_NEAR(t.trolley->transform().forward().z, 1.f, 1e-4f);
}

struct EndCase {
    SplineEnd end;
    float position;  // after 2.5 s at 50 units per second on 100 units
};

class SplineEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(SplineEnds, DecideWhatHappensPastTheEnd) {
    Track t;
    t.ctrl->SetEndAction(GetParam().end);
    t.ctrl->SetSpeed(50.f);
    t.ctrl->Prepare();
    // One 2.5 s step covers 125 units, 25 past the end. Stop holds at 1, Loop starts again and
    // reaches 0.25, and PingPong turns back to 0.75.
    t.ctrl->Advance(2.5f);
    EXPECT_NEAR(t.ctrl->position(), GetParam().position, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineEnds,
                         ::testing::Values(EndCase{SplineEnd::Stop, 1.f},
                                           EndCase{SplineEnd::Loop, 0.25f},
                                           EndCase{SplineEnd::PingPong, 0.75f}));

TEST(Spline, SetSplineMovesOnTheNewTrackFromItsNextPlacement) {
    Track t;
    GameObject* o = t.scene.CreateObject("other");
    o->transform().SetPosition({-10.f, 0.f, 70.f});
    auto* other = o->AddComponent<Spline>();
    other->SetPoints({{0, 0, 0}, {10, 0, 0}});
    t.ctrl->SetInitialPosition(0.5f);
    t.ctrl->SetSpline(other);
    EXPECT_EQ(t.ctrl->spline(), other);
    t.ctrl->Prepare();
    // Half of the new track's 10 units is x 5, and its object stands at x -10, which gives -5. The
    // fraction is therefore taken of the new length, not of the old 100.
    EXPECT_NEAR(glm::length(t.trolley->transform().position() - Vec3(-5.f, 0.f, 70.f)), 0.f, 1e-3f);
}

// A single point gives a length of 0, so speed over length has no usable value. The position must
// stay at exactly 0 even though a speed is set and time passes.
TEST(Spline, ADegenerateTrackHoldsItsObjectStill) {
    Scene scene;
    auto* s = scene.CreateObject("s")->AddComponent<Spline>();
    s->SetPoints({{1, 2, 3}});
    EXPECT_EQ(s->Length(), 0.f);
    EXPECT_EQ(s->PositionAt(0.7f), Vec3(1, 2, 3));
    auto* c = scene.CreateObject("c")->AddComponent<SplineController>();
    c->SetSpline(s);
    c->SetSpeed(5.f);
    c->Prepare();
    c->Advance(1.f);
    EXPECT_EQ(c->position(), 0.f);
}

}  // namespace
