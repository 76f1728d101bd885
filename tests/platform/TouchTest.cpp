/*
 * Checks how raw finger calls become per-frame events. FingerDown, FingerMove and FingerUp only
 * record input; the next scene step delivers it in three passes, down, then held, then up, to the
 * registered listeners. A small component writes each event into a journal that the tests compare
 * in order. The other tests cover the flip to a bottom-left origin, deltas in reference units, and
 * which listeners are skipped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Subscribes to all three events and writes "down0", "set0", "up0" into a journal.
class FingerJournal : public Component {
  public:
    // Keeps a reference to the test's own vector, so the test can read and clear the journal
    // between frames.
    explicit FingerJournal(std::vector<std::string>& journal) : _journal(journal) {}
    // Subscribes on each activation with this component as the owner, so the single
    // RemoveListeners call in OnDisable drops all three listeners and reactivation doesn't double
    // them.
    void OnEnable() override {
        TouchInput& t = scene().touch();
        t.OnFingerDown(this, [this](const Finger& f) { Note("down", f); });
        t.OnFingerSet(this, [this](const Finger& f) { Note("set", f); });
        t.OnFingerUp(this, [this](const Finger& f) { Note("up", f); });
    }
    void OnDisable() override { scene().touch().RemoveListeners(this); }
    // Copies of the finger as it was at each event. Clearing the journal doesn't clear this list,
    // so a test that needs both fresh must clear both.
    std::vector<Finger> seen;

  private:
    void Note(const char* what, const Finger& f) {
        _journal.push_back(what + std::to_string(f.index));
        seen.push_back(f);
    }
    std::vector<std::string>& _journal;
};

using Journal = std::vector<std::string>;

void Frame(Scene& s) {
    s.Step(Scene::kHeadlessFrame);
}

TEST(Touch, DownHeldAndUpArriveInTheirFrames) {
    Scene scene;
    Journal j;
    scene.CreateObject("listener")->AddComponent<FingerJournal>(j);
    TouchInput& touch = scene.touch();

    touch.FingerDown(0, {540.f, 960.f});
    Frame(scene);
    EXPECT_EQ(j, (Journal{"down0", "set0"}));  // held from its first frame on
    j.clear();
    touch.FingerMove(0, {600.f, 960.f});
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(j, (Journal{"set0", "set0"}));
    j.clear();
    touch.FingerUp(0);
    Frame(scene);
    EXPECT_EQ(j, (Journal{"up0"}));  // no held event on the frame it goes up
    // A lifted finger stays in the list for the frame that reports its up event and is gone after
    // the next step.
    EXPECT_EQ(touch.Fingers().size(), 1u);
    j.clear();
    Frame(scene);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(touch.Fingers().empty());
}

TEST(Touch, AFingerDownAndUpBetweenTwoFramesGetsDownAndUpOnly) {
    Scene scene;
    Journal j;
    scene.CreateObject("listener")->AddComponent<FingerJournal>(j);
    scene.touch().FingerDown(0, {10.f, 10.f});
    // The finger is no longer held when the frame runs, so the held pass skips it, but neither the
    // down nor the up event is lost.
    scene.touch().FingerUp(0);
    Frame(scene);
    EXPECT_EQ(j, (Journal{"down0", "up0"}));
}

TEST(Touch, EachPassRunsOverAllFingersBeforeTheNext) {
    Scene scene;
    Journal j;
    scene.CreateObject("listener")->AddComponent<FingerJournal>(j);
    scene.touch().FingerDown(0, {10.f, 10.f});
    Frame(scene);
    j.clear();
    // Finger 0 is already held here. Handling one finger at a time from index 0 would put up0
    // first; the expected order shows that each kind of event is finished for both fingers before
    // the next kind begins.
    scene.touch().FingerDown(1, {500.f, 500.f});
    scene.touch().FingerUp(0);
    Frame(scene);
    EXPECT_EQ(j, (Journal{"down1", "set1", "up0"}));
}

TEST(Touch, PositionsAreFlippedToABottomLeftOriginAndKeepTheStart) {
    Scene scene;
    Journal j;
    auto* l = scene.CreateObject("listener")->AddComponent<FingerJournal>(j);
    scene.touch().FingerDown(0, {100.f, 200.f});  // top-left pixels
    Frame(scene);
    scene.touch().FingerMove(0, {130.f, 160.f});
    Frame(scene);
    const Finger& f = l->seen.back();
    // The y axis is flipped against a height of 1920: 1920 - 200 = 1720 for the start and 1920 -
    // 160 = 1760 after the move.
    EXPECT_EQ(f.startScreenPosition, Vec2(100.f, 1720.f));
    EXPECT_EQ(f.lastScreenPosition, Vec2(100.f, 1720.f));
    EXPECT_EQ(f.screenPosition, Vec2(130.f, 1760.f));
    EXPECT_EQ(f.ScreenDelta(), Vec2(30.f, 40.f));  // up the screen is +y
    EXPECT_EQ(f.age, 1);
}

// A quick flick: the finger moves before its first frame. The first frame is at the
// down spot and the move is the next frame's delta; down, move and up inside one
// frame is a tap at the down spot.
TEST(Touch, AMoveBeforeTheFirstFrameIsADragFromTheDownSpot) {
    Scene scene;
    Journal j;
    auto* l = scene.CreateObject("listener")->AddComponent<FingerJournal>(j);
    TouchInput& touch = scene.touch();
    touch.FingerDown(0, {100.f, 200.f});
    touch.FingerMove(0, {160.f, 200.f});
    Frame(scene);
    EXPECT_EQ(l->seen.back().startScreenPosition, Vec2(100.f, 1720.f));
    EXPECT_EQ(l->seen.back().screenPosition, Vec2(100.f, 1720.f));
    Frame(scene);
    EXPECT_EQ(l->seen.back().startScreenPosition, Vec2(100.f, 1720.f));
    // The move made before the first frame was held back, not dropped, so it shows up here as 160
    // - 100 = 60.
    EXPECT_EQ(l->seen.back().ScreenDelta(), Vec2(60.f, 0.f));
    touch.FingerUp(0);
    Frame(scene);

    // Both lists are emptied so that the checks below see only the second touch.
    j.clear();
    l->seen.clear();
    touch.FingerDown(0, {300.f, 400.f});
    touch.FingerMove(0, {500.f, 400.f});
    touch.FingerUp(0);
    Frame(scene);
    EXPECT_EQ(j, (Journal{"down0", "up0"}));
    // The down spot is 1920 - 400 = 1520 from the bottom. The move to x 500 never shows, because
    // the finger has no later frame to carry it.
    EXPECT_EQ(l->seen.back().screenPosition, Vec2(300.f, 1520.f));
}

// The expected delta is the pixel move divided by the screen's scale against 1080 × 1920. Match 0
// takes the width ratio and match 1 the height ratio: on 1440 × 1920 a move of 300 gives 300 ÷
// (1440 ÷ 1080) = 225 with match 0, but 300 with match 1.
struct ScaleCase {
    Vec2 screenPx;
    float match;
    Vec2 movePx;
    Vec2 scaledDelta;  // reference units
};

class TouchScaledDelta : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TouchScaledDelta, IsInReferenceScreenUnits) {
    const ScaleCase c = GetParam();
    Scene scene;
    TouchInput& touch = scene.touch();
    // The size is set before the finger lands, so both ends of the move are flipped against the
    // same height.
    touch.SetScreenSize(c.screenPx.x, c.screenPx.y);
    touch.SetMatchWidthOrHeight(c.match);
    EXPECT_EQ(scene.cameras().screenSize(), c.screenPx);  // one screen for input and camera
    touch.FingerDown(0, {100.f, 300.f});
    Frame(scene);
    EXPECT_EQ(TouchInput::ScaledDeltaOf(touch.Fingers()), Vec2(0.f));  // none on the down frame
    // The case gives its move with y up, while raw input has y down, hence the minus sign.
    touch.FingerMove(0, Vec2(100.f, 300.f) + Vec2(c.movePx.x, -c.movePx.y));
    Frame(scene);
    const Vec2 d = touch.Fingers().front()->ScaledDelta();
    EXPECT_NEAR(d.x, c.scaledDelta.x, 1e-3f);
    EXPECT_NEAR(d.y, c.scaledDelta.y, 1e-3f);
    Frame(scene);  // no move: no delta
    EXPECT_EQ(touch.Fingers().front()->ScaledDelta(), Vec2(0.f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchScaledDelta,
    ::testing::Values(ScaleCase{{1080.f, 1920.f}, 0.f, {400.f, -100.f}, {400.f, -100.f}},
                      ScaleCase{{540.f, 960.f}, 0.f, {200.f, 50.f}, {400.f, 100.f}},
                      ScaleCase{{2160.f, 3840.f}, 0.f, {400.f, 0.f}, {200.f, 0.f}},
                      ScaleCase{{1440.f, 1920.f}, 0.f, {300.f, 0.f}, {225.f, 0.f}},
                      ScaleCase{{1440.f, 1920.f}, 1.f, {300.f, 0.f}, {300.f, 0.f}}));

TEST(Touch, ScaledDeltaOfSeveralFingersIsTheirAverage) {
    Scene scene;
    TouchInput& touch = scene.touch();
    touch.FingerDown(0, {100.f, 1000.f});
    touch.FingerDown(1, {500.f, 1000.f});
    Frame(scene);
    touch.FingerMove(0, {160.f, 1000.f});
    touch.FingerMove(1, {500.f, 960.f});
    Frame(scene);
    // Finger 0 moved (60, 0) and finger 1 moved 40 up, (0, 40), so the average is (30, 20). An
    // empty list gives zero instead of a division by zero.
    EXPECT_EQ(TouchInput::ScaledDeltaOf(touch.Fingers()), Vec2(30.f, 20.f));
    EXPECT_EQ(TouchInput::ScaledDeltaOf({}), Vec2(0.f));
}

TEST(Touch, ListenersOfInactiveOrRemovedComponentsHearNothing) {
    Scene scene;
    Journal j;
    GameObject* o = scene.CreateObject("listener");
    auto* l = o->AddComponent<FingerJournal>(j);
    Journal free;
    // With no owner, this listener isn't tied to a component's active state, so it proves that the
    // event was sent while the owned listener stayed silent.
    scene.touch().OnFingerDown(nullptr, [&](const Finger&) { free.push_back("free"); });

    o->SetActive(false);  // OnDisable removes; a second listener kept across shows the skip
    uint64_t kept = scene.touch().OnFingerDown(l, [&](const Finger&) { j.push_back("kept"); });
    scene.touch().FingerDown(0, {1.f, 1.f});
    Frame(scene);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(free, Journal{"free"});

    // It has to go before the object is active again, or its "kept" entry would join the journal
    // on the next down event.
    scene.touch().RemoveListener(kept);
    o->SetActive(true);  // subscribes again
    scene.touch().FingerDown(1, {1.f, 1.f});
    Frame(scene);
    // Finger 0 is still held from the earlier frame, so the listener that has just subscribed
    // again gets its held event but no late down event.
    EXPECT_EQ(j, (Journal{"down1", "set0", "set1"}));
}

// The joystick's pattern: shown by the down event, it subscribes to held and up then.
TEST(Touch, AListenerAddedDuringDownHearsTheHeldPassOfTheSameFrame) {
    Scene scene;
    Journal j;
    GameObject* stick = scene.CreateObject("stick");
    // Deactivated before the component is added, so it has no subscriptions until the down
    // listener below activates it in the middle of the pass.
    stick->SetActive(false);
    stick->AddComponent<FingerJournal>(j);
    scene.touch().OnFingerDown(nullptr, [&](const Finger&) { stick->SetActive(true); });
    scene.touch().FingerDown(0, {1.f, 1.f});
    Frame(scene);
    EXPECT_EQ(j, (Journal{"set0"}));  // its own down listener joins from the next frame
}

TEST(Touch, AThrowingListenerIsLoggedAndTheOthersRun) {
    Scene scene;
    int heard = 0;
    // Registered ahead of the counting listener, so an exception that escaped the pass would keep
    // the second one from running.
    scene.touch().OnFingerDown(nullptr, [](const Finger&) { throw std::runtime_error("bad"); });
    scene.touch().OnFingerDown(nullptr, [&](const Finger&) { ++heard; });
    scene.touch().FingerDown(0, {1.f, 1.f});
    Frame(scene);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(scene.log().Contains("bad"));
}

// Neither call may create a finger: one exists only after FingerDown.
TEST(Touch, MovesAndUpsOfUnknownFingersAreIgnored) {
    Scene scene;
    scene.touch().FingerMove(3, {1.f, 1.f});
    scene.touch().FingerUp(3);
    Frame(scene);
    EXPECT_TRUE(scene.touch().Fingers().empty());
}

}  // namespace
