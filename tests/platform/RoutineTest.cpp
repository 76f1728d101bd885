/*
 * Runs coroutines and delayed calls of one component through real frames of a scene and checks
 * what happened from the strings left in its steps list. Starting a coroutine runs it up to its
 * first wait; after that, the test's own calls to Step move it on, and an Invoke comes due by the
 * same clock. Faults thrown from either must end in the scene log, leaving the other sequences and
 * calls running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

struct FakeRequest {
    bool done = false;
    // Makes co_await request possible: the sequence stays suspended until the test sets done and a
    // frame runs.
    bool isDone() const { return done; }
};

class Sequencer : public Component {
  public:
    std::vector<std::string> steps;
    FakeRequest request;

    Routine Timed() {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("next frame");
        co_await WaitSeconds{0.5f};
        steps.push_back("half second");
        co_await request;
        steps.push_back("request");
    }
    Routine WaitsOnAFaultyCheck() {
        // The fault comes from the condition, not from the sequence body, so it arises while the
        // wait is being checked.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("check fault"); }};
        steps.push_back("past the check");
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("sequence fault");
    }
    void Later() { steps.push_back("later"); }
    void Jam() { throw std::runtime_error("delayed fault"); }
    void Drop() { throw 7; }  // not even an exception type
};

TEST(Routine, FirstStretchRunsInsideTheStartingCall) {
    Scene scene;
    auto* s = scene.CreateObject("o")->AddComponent<Sequencer>();
    s->StartCoroutine(s->Timed());
    EXPECT_EQ(s->steps, std::vector<std::string>{"first"});
    scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps.back(), "next frame");
    for (int i = 0; i < 29; ++i) scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps.back(), "next frame");  // 29 frames = 0.483 s
    // The thirtieth frame brings the wait to 0.5 s at 60 frames a second.
    scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps.back(), "half second");
    scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps.back(), "half second");
    s->request.done = true;
    scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps.back(), "request");
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST(Routine, DeactivationEndsTheSequenceButNotADelayedCall) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    auto* s = o->AddComponent<Sequencer>();
    s->StartCoroutine(s->Timed());
    // Due after 6 frames of 1/60 s, well within the 10 run below.
    s->Invoke(&Sequencer::Later, 0.1f);
    o->SetActive(false);
    // Gone at once, with no frame in between.
    EXPECT_EQ(scene.routines().runningCount(), 0u);
    for (int i = 0; i < 10; ++i) scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"first", "later"}));
}

TEST(Routine, AnErrorEndsOnlyThatSequence) {
    Scene scene;
    auto* s = scene.CreateObject("o")->AddComponent<Sequencer>();
    s->StartCoroutine(s->Failing());
    s->StartCoroutine(s->WaitsOnAFaultyCheck());
    // Started last, so it has to survive the faults of the two before it.
    s->StartCoroutine(s->Timed());
    EXPECT_NO_THROW(scene.Step(Scene::kHeadlessFrame));
    EXPECT_TRUE(scene.log().Contains("sequence fault"));
    EXPECT_TRUE(scene.log().Contains("check fault"));
    EXPECT_EQ(s->steps.back(), "next frame");
    EXPECT_EQ(scene.routines().runningCount(), 1u);
    s->StopAllCoroutines();  // the walk that failed left the scheduler able to stop them
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST(Routine, InvokeRunsOnceAfterItsDelayAndCanBeCancelled) {
    Scene scene;
    auto* s = scene.CreateObject("o")->AddComponent<Sequencer>();
    s->Invoke(&Sequencer::Later, 1.0f);
    EXPECT_TRUE(s->IsInvoking(&Sequencer::Later));
    // 59 frames make 0.983 s, just short of the delay; the sixtieth reaches it.
    for (int i = 0; i < 59; ++i) scene.Step(Scene::kHeadlessFrame);
    EXPECT_TRUE(s->steps.empty());
    scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps, std::vector<std::string>{"later"});
    s->Invoke(&Sequencer::Later, 1.0f);
    s->CancelInvoke(&Sequencer::Later);
    // Ten frames past the time the cancelled call would have run.
    for (int i = 0; i < 70; ++i) scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(s->steps.size(), 1u);
}

TEST(Routine, AFailingDelayedCallIsLoggedUnderItsOwnerAndTheOthersRun) {
    Scene scene;
    auto* s = scene.CreateObject("yard")->AddComponent<Sequencer>();
    s->Invoke(&Sequencer::Jam, 0.1f);
    s->Invoke(&Sequencer::Drop, 0.1f);
    // Has the same delay as the two failing calls and was asked for after them, so it shows that
    // their faults do not hold up the rest.
    s->Invoke(&Sequencer::Later, 0.1f);
    for (int i = 0; i < 10; ++i) EXPECT_NO_THROW(scene.Step(Scene::kHeadlessFrame));
    EXPECT_EQ(s->steps, std::vector<std::string>{"later"});
    const auto& lines = scene.log().AllLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(".Invoke on yard: delayed fault"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(".Invoke on yard: unknown error"), std::string::npos) << lines[1];
}

}  // namespace
