/*
 * Checks the tweens that move, rotate, scale and jump a transform over time. A tween is started on
 * the scene's manager, is configured by chained calls, and advances with each scene step until it
 * lands on its exact target and runs its completion. Steps are 1/60 s, so durations turn into
 * frame counts, and many tests look at the frame just before and just after a landing. Others end
 * tweens early through handles or per target, or make completions start, kill or throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/motion/TweenManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Frames of 1/60 s until the scene clock reaches `seconds` (as the frame loop counts them).
void RunFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(Scene::kHeadlessFrame);
}

// Gives the smaller angle between two headings, from 0 to 180, whatever turn each is expressed in.
// For 350 and 10 the difference of 340 becomes 20; for 350 and -10 the 360 wraps to 0. Comparing
// yaws directly would fail where the same heading comes back as a different number.
float AngleBetweenDegrees(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.f);
    return d > 180.f ? 360.f - d : d;
}

// The landing frame is the duration × 60, rounded up: 0.53 s is 31.8 frames, so the jump lands on
// frame 32.
struct JumpCase {
    float height;
    int jumps;
    float seconds;
    Ease ease;
    int landingFrame;  // first frame whose clock reaches `seconds`
};

class TweenJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(TweenJump, LandsExactlyOnItsTargetAtItsDurationAndCompletesOnce) {
    const JumpCase c = GetParam();
    Scene scene;
    GameObject* bale = scene.CreateObject("bale");
    bale->transform().SetLocalPosition({1.f, 0.f, 2.f});
    const Vec3 slot{0.3f, 0.3f, -0.3f};
    int completions = 0;
    float highest = 0.f;
    scene.tweens()
        .LocalJump(bale->transform(), slot, c.height, c.jumps, c.seconds)
        .SetEase(c.ease)
        .OnComplete([&] { ++completions; });

    // Stops one frame short of the landing, so the checks after the loop see the last frame on
    // which the jump must still be in the air.
    for (int f = 1; f < c.landingFrame; ++f) {
        scene.Step(Scene::kHeadlessFrame);
        highest = std::max(highest, bale->transform().localPosition().y);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_NE(bale->transform().localPosition(), slot);
    // Heights are sampled once per frame and can miss the very top of the arc, hence 0.8 of the
    // height. The target's own y of 0.3 is far too low to satisfy this.
    EXPECT_GT(highest, 0.8f * c.height);  // it did leave the straight line

    scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(bale->transform().localPosition(), slot);  // exact, not interpolated
    EXPECT_EQ(completions, 1);

    // Half a second more shows that a finished tween neither runs its completion again nor goes on
    // writing to the transform.
    RunFrames(scene, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bale->transform().localPosition(), slot);
    EXPECT_EQ(scene.tweens().activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenJump,
                         ::testing::Values(JumpCase{5.f, 1, 0.53f, Ease::OutCubic, 32},
                                           JumpCase{5.f, 1, 0.5f, Ease::OutQuad, 30},
                                           JumpCase{2.f, 3, 1.f, Ease::Linear, 60}));

TEST(Tween, EachJumpOfASeriesReachesItsHeightAndTouchesTheLine) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    // Linear easing splits the second into three equal arcs of 1/3 s. The default curve would
    // shift their tops and touchdowns away from frames 10 and 20.
    scene.tweens().LocalJump(o->transform(), {0.f, 0.f, 6.f}, 2.f, 3, 1.f).SetEase(Ease::Linear);
    RunFrames(scene, 10);  // 1/6 s: the top of the first arc
    EXPECT_NEAR(o->transform().localPosition().y, 2.f, 1e-4f);
    RunFrames(scene, 10);  // 1/3 s: back on the line between the first and second arc
    EXPECT_NEAR(o->transform().localPosition().y, 0.f, 1e-4f);
    EXPECT_NEAR(o->transform().localPosition().z, 2.f, 1e-4f);
}

// Three tweens are landed but only two of them have a completion, so the count is 2 with callbacks
// and 0 without.
struct CompleteCase {
    bool withCallbacks;
    int completions;
};

class TweenCompleteAll : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(TweenCompleteAll, LandsEveryTweenOfTheTargetNow) {
    const CompleteCase c = GetParam();
    Scene scene;
    GameObject* bale = scene.CreateObject("bale");
    GameObject* other = scene.CreateObject("other");
    int completions = 0, otherCompletions = 0;
    TweenManager& tw = scene.tweens();
    Tween jump = tw.LocalJump(bale->transform(), {0.3f, 0.f, -0.3f}, 5.f, 1, 0.5f).OnComplete([&] {
        ++completions;
    });
    tw.LocalRotate(bale->transform(), Vec3(0.f, 90.f, 0.f), 0.3f).OnComplete([&] {
        ++completions;
    });
    tw.Scale(bale->transform(), Vec3(2.f), 1.f).SetDelay(3.f);  // still waiting out its delay
    tw.LocalMove(other->transform(), {9.f, 0.f, 0.f}, 0.5f).OnComplete([&] { ++otherCompletions; });
    // Five frames leave the jump, the rotation and the other object's move in mid-flight, and the
    // scaling still in its 3 s delay.
    RunFrames(scene, 5);

    // The returned count includes the tween that was still waiting, and its target scale is
    // applied too.
    EXPECT_EQ(tw.CompleteAll(bale->transform(), c.withCallbacks), 3);
    EXPECT_EQ(bale->transform().localPosition(), Vec3(0.3f, 0.f, -0.3f));
    EXPECT_NEAR(math::YawDegrees(bale->transform().localRotation()), 90.f, 1e-3f);
    EXPECT_EQ(bale->transform().localScale(), Vec3(2.f));
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(jump.IsActive());

    // A full second runs past the 0.3 s and 0.5 s at which the landed tweens were once due, and is
    // enough for the other object's 0.5 s move to finish by itself.
    RunFrames(scene, 60);
    EXPECT_EQ(completions, c.completions);  // never again, not even at the old landing time
    EXPECT_EQ(otherCompletions, 1);         // the other object's tween was left alone
    EXPECT_EQ(other->transform().localPosition(), Vec3(9.f, 0.f, 0.f));
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenCompleteAll,
                         ::testing::Values(CompleteCase{false, 0}, CompleteCase{true, 2}));

TEST(Tween, KillLeavesTheObjectWhereItWasAndSkipsTheCompletion) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    bool completed = false;
    Tween t = scene.tweens().Move(o->transform(), {10.f, 0.f, 0.f}, 1.f).OnComplete([&] {
        completed = true;
    });
    RunFrames(scene, 20);
    const Vec3 stopped = o->transform().position();
    // The kill must come mid-way, or the unchanged position below would prove nothing.
    ASSERT_GT(stopped.x, 0.f);
    ASSERT_LT(stopped.x, 10.f);

    t.Kill();
    EXPECT_FALSE(t.IsActive());
    // With the first 20 frames this makes 110, well past the 60 at which the tween would have
    // landed.
    RunFrames(scene, 90);
    EXPECT_EQ(o->transform().position(), stopped);
    EXPECT_FALSE(completed);
}

// Going from 350 to 10 the short way is 20 degrees through 0, not 340 back. From 0 to 270 it is 90
// degrees backwards, so halfway is 315, and from -170 to 170 the turn passes through 180.
struct RotateCase {
    float fromYaw, toYaw, halfwayYaw;
};

class TweenRotate : public ::testing::TestWithParam<RotateCase> {};

TEST_P(TweenRotate, TakesTheShortestWay) {
    const RotateCase c = GetParam();
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    o->transform().SetLocalRotation(math::Euler(0.f, c.fromYaw, 0.f));
    // Linear easing makes half the time half the angle, so frame 30 can be compared with the
    // halfway yaw.
    scene.tweens().LocalRotate(o->transform(), Vec3(0.f, c.toYaw, 0.f), 1.f).SetEase(Ease::Linear);
    RunFrames(scene, 30);
    EXPECT_LT(AngleBetweenDegrees(math::YawDegrees(o->transform().localRotation()), c.halfwayYaw),
              0.05f);
    RunFrames(scene, 30);
    EXPECT_LT(AngleBetweenDegrees(math::YawDegrees(o->transform().localRotation()), c.toYaw),
              1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenRotate,
                         ::testing::Values(RotateCase{350.f, 10.f, 0.f},
                                           RotateCase{10.f, 350.f, 0.f},
                                           RotateCase{-170.f, 170.f, 180.f},
                                           RotateCase{0.f, 90.f, 45.f},
                                           RotateCase{0.f, 270.f, 315.f}));

struct EaseCase {
    Ease ease;
    float atHalf;
};

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEase, HalfTimeGivesTheCurvesShare) {
    const EaseCase c = GetParam();
    EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.5f), c.atHalf);
    EXPECT_EQ(EaseValue(c.ease, 0.f), 0.f);
    EXPECT_EQ(EaseValue(c.ease, 1.f), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenEase,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f},
                                           EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::InOutQuad, 0.5f}));

TEST(Tween, DefaultEaseIsOutQuad) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    scene.tweens().LocalMove(o->transform(), {4.f, 0.f, 0.f}, 1.f);
    RunFrames(scene, 30);
    // At half time OutQuad has covered 0.75 of the way, so 4 units give 3; a linear tween would be
    // at 2.
    EXPECT_NEAR(o->transform().localPosition().x, 3.f, 1e-4f);
}

// The tip popup's chain: grow, hold as a delay, shrink, hide; 2.1 s in all.
TEST(Tween, ACompletionChainsADelayedTweenToTheFrame) {
    Scene scene;
    GameObject* tip = scene.CreateObject("tip");
    TweenManager& tw = scene.tweens();
    tip->transform().SetLocalScale(Vec3(0.1f));
    // The second tween is created inside the first one's completion on frame 24, and its delay
    // counts from that frame. 24 + 72 + 30 gives exactly 126, so the handover costs no extra
    // frame.
    tw.Scale(tip->transform(), Vec3(1.f), 0.4f).OnComplete([&] {
        tw.Scale(tip->transform(), Vec3(0.1f), 0.5f).SetDelay(1.2f).OnComplete([&] {
            tip->SetActive(false);
        });
    });
    RunFrames(scene, 24);  // 0.4 s
    EXPECT_EQ(tip->transform().localScale(), Vec3(1.f));
    RunFrames(scene, 72);  // hold: 1.2 s at full size
    EXPECT_EQ(tip->transform().localScale(), Vec3(1.f));
    // This reaches frame 125, the last one before the end, where the tip must be shrinking but
    // still shown.
    RunFrames(scene, 29);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_LT(tip->transform().localScale().x, 1.f);
    RunFrames(scene, 1);  // 126 frames = 2.1 s
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->transform().localScale(), Vec3(0.1f));
}

TEST(Tween, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    scene.tweens()
        .LocalMove(o->transform(), {0.f, 0.f, 0.f}, 1.f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear);
    RunFrames(scene, 15);
    o->transform().SetLocalPosition({8.f, 0.f, 0.f});  // moved while the tween waits
    RunFrames(scene, 15 + 30);                         // delay over, then half the way
    // The delay ends at frame 30 with the object at 8, and half a second later it has covered half
    // the way to 0. The value 4 is possible only if the start was read after the object was moved.
    EXPECT_NEAR(o->transform().localPosition().x, 4.f, 1e-3f);
}

TEST(Tween, LandsOnTheSameFrameAsADelayedCallOfTheSameLength) {
    struct Marker : Component {
        bool fired = false;
        void Fire() { fired = true; }
    };
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    auto* m = o->AddComponent<Marker>();
    // Starting away from clock zero makes both timers add their 0.5 s to an accumulated frame
    // time, where different rounding could put them a frame apart.
    RunFrames(scene, 7);  // created mid-run, at a frame's clock
    bool landed = false;
    scene.tweens().LocalMove(o->transform(), Vec3(1.f), 0.5f).OnComplete([&] { landed = true; });
    m->Invoke(&Marker::Fire, 0.5f);
    // Half a second is 30 frames, so the limit of 40 only keeps the loop from running on if the
    // call never comes.
    for (int f = 0; f < 40 && !m->fired; ++f) {
        scene.Step(Scene::kHeadlessFrame);
        // Checked on each frame, so either one happening a single frame early or late fails the
        // test.
        EXPECT_EQ(landed, m->fired);
    }
    EXPECT_TRUE(landed);
}

TEST(Tween, GoesOnOnADeactivatedObjectAndStillCompletes) {
    Scene scene;
    GameObject* bale = scene.CreateObject("bale");
    bool completed = false;
    scene.tweens().LocalJump(bale->transform(), {3.7f, 1.5f, 17.6f}, 5.f, 1, 0.5f).OnComplete([&] {
        completed = true;
    });
    RunFrames(scene, 3);
    // The jump is 30 frames long and 3 have run, so it must go on advancing while its object is
    // inactive in order to land within the next 30.
    bale->SetActive(false);
    RunFrames(scene, 30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(bale->transform().localPosition(), Vec3(3.7f, 1.5f, 17.6f));
}

TEST(Tween, AThrowingCompletionIsLoggedAndTheOthersStillLand) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    bool bDone = false;
    // Both tweens last 0.1 s and are due on frame 6. An exception that escaped the first
    // completion could keep the second tween from landing.
    scene.tweens().LocalMove(a->transform(), Vec3(1.f), 0.1f).OnComplete([] {
        throw std::runtime_error("bad bale");
    });
    scene.tweens().LocalMove(b->transform(), Vec3(2.f), 0.1f).OnComplete([&] { bDone = true; });
    RunFrames(scene, 6);
    EXPECT_TRUE(bDone);
    EXPECT_TRUE(scene.log().Contains("bad bale"));
    EXPECT_TRUE(scene.log().Contains("a"));
}

TEST(Tween, AStaleHandleDoesNotReachTheTweenThatReusesItsSlot) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    TweenManager& tw = scene.tweens();
    Tween first = tw.LocalMove(o->transform(), Vec3(1.f), 0.05f);
    RunFrames(scene, 4);  // landed; its slot goes back to the pool
    ASSERT_FALSE(first.IsActive());
    Tween second = tw.LocalMove(o->transform(), Vec3(5.f), 0.5f);
    // The test means something only if the slot really was reused: both handles then name the same
    // slot, and the old one must still be told apart from the new.
    ASSERT_EQ(second.slot(), first.slot());
    first.Kill();
    // If the old handle got through, Kill would stop the second tween or Complete would land it at
    // once, and it would no longer be active.
    first.Complete(true);
    EXPECT_TRUE(second.IsActive());
    RunFrames(scene, 30);
    EXPECT_EQ(o->transform().localPosition(), Vec3(5.f));
}

TEST(Tween, ACompletionCanKillATweenDueInTheSameFrame) {
    // A completion that kills a tween later in the same frame's list: that tween never lands.
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    TweenManager& tw = scene.tweens();
    // Declared before either tween because the first completion captures it by reference. It is
    // filled in after that lambda is made, but before a frame can run it.
    Tween later;
    bool laterDone = false;
    tw.LocalMove(o->transform(), Vec3(1.f), 0.1f).OnComplete([&] { later.Kill(); });
    later = tw.Scale(o->transform(), Vec3(3.f), 0.1f).OnComplete([&] { laterDone = true; });
    RunFrames(scene, 10);
    EXPECT_FALSE(laterDone);
    EXPECT_NE(o->transform().localScale(), Vec3(3.f));
}

TEST(Tween, MoveReachesAWorldPositionUnderAMovedParent) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    // With the parent both shifted and turned, writing the world target straight into the local
    // position would put the car elsewhere. The 48 frames are the full 0.8 s.
    parent->transform().SetLocalRotation(math::Euler(0.f, 90.f, 0.f));
    GameObject* car = scene.CreateObject("car", parent);
    scene.tweens().Move(car->transform(), {5.f, 0.f, 18.f}, 0.8f);
    RunFrames(scene, 48);
    const Vec3 p = car->transform().position();
    EXPECT_NEAR(p.x, 5.f, 1e-4f);
    EXPECT_NEAR(p.z, 18.f, 1e-4f);
}

}  // namespace
