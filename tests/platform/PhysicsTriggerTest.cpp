// Trigger callbacks through a real scene: what each side hears, step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/motion/TweenManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/EdgeRecorder.h"

namespace {

using Lines = std::vector<std::string>;

// Writes "<self> <event> <other>" for every trigger callback it gets.
class Recorder : public Component {
  public:
    // The list is held by reference so that recorders on different objects can append to one list.
    // The order of lines across objects is what the tests compare, so separate lists would lose
    // it.
    explicit Recorder(Lines& out) : _out(out) {}
    void OnTriggerEnter(Collider& o) override { Write("enter", o); }
    void OnTriggerStay(Collider& o) override { Write("stay", o); }
    void OnTriggerExit(Collider& o) override { Write("exit", o); }

  private:
    // The self name comes first, so a pair whose two sides both listen leaves two mirrored lines,
    // and the one written first shows which side was told first.
    void Write(const char* what, Collider& o) {
        _out.push_back(gameObject().name() + " " + what + " " + o.gameObject().name());
    }
    Lines& _out;
};

// The tests that need one setup use this scene and log. Tests that run several cases build a fresh
// scene per case instead, so pairs and objects of one case can't leak into the next.
class PhysicsTriggerTest : public ::testing::Test {
  protected:
    Scene scene;
    Lines log;

    // Places the object before the caller adds a collider, and adds the recorder first, so it
    // stands ahead of components a test adds later. The order of Make calls matters: colliders are
    // added in the same order in these tests, and the expected lines follow from that.
    GameObject* Make(const char* name, const Vec3& at, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->transform().SetPosition(at);
        o->AddComponent<Recorder>(log);
        return o;
    }
    // One frame of exactly one physics step; returns what was heard in it.
    Lines Step() {
        // Clearing first keeps lines of earlier steps out of the result. The return is a copy, so
        // a caller may keep it across the next call.
        log.clear();
        scene.Step(Scene::kFixedStep);
        return log;
    }
};

// A static trigger tuft at the origin and a moving sphere "knife".
struct TriggerCase {
    // steps[i] runs just before physics step i, and heard[i] is the full list expected from it.
    // Keep both the same length, since the test loop counts by steps and indexes heard with the
    // same number.
    const char* name;
    std::vector<std::function<void(GameObject& tuft, GameObject& knife)>> steps;
    std::vector<Lines> heard;  // per step
};

// Captures x by value because the returned lambda is stored in a case table and runs long after
// this call has ended. It sets a place outright and doesn't add to the old one, so At(5) means the
// same in any step.
auto At(float x) {
    return [x](GameObject&, GameObject& k) { k.transform().SetPosition({x, 0.f, 0.f}); };
}
// Leaves both objects alone, for steps where a pair should simply go on (a stay) or remain absent
// (silence).
void Nothing(GameObject&, GameObject&) {}

// Runs a table of small scripts. The cases show that moving away, shrinking or turning solid ends
// a pair with an exit, while deactivating an object or disabling its collider ends it silently and
// its return brings a new enter.
TEST_F(PhysicsTriggerTest, EnterStayExitAcrossSteps) {
    // The tuft's line leads in all three lists because its collider is added before the knife's
    // and so has the lower id.
    const Lines enter{"tuft enter knife", "knife enter tuft"};
    const Lines stay{"tuft stay knife", "knife stay tuft"};
    const Lines exit{"tuft exit knife", "knife exit tuft"};
    const std::vector<TriggerCase> cases = {
        {"pass through", {At(5), At(0), Nothing, At(5), Nothing}, {{}, enter, stay, exit, {}}},
        {"solid then trigger again",
         {At(0),
          [](GameObject& t, GameObject&) { t.GetComponent<Collider>()->SetIsTrigger(false); },
          Nothing,
          [](GameObject& t, GameObject&) { t.GetComponent<Collider>()->SetIsTrigger(true); }},
         {enter, exit, {}, enter}},
        {"knife deactivated and back",
         {At(0), [](GameObject&, GameObject& k) { k.SetActive(false); }, Nothing,
          [](GameObject&, GameObject& k) { k.SetActive(true); }, Nothing},
         {enter, {}, {}, enter, stay}},
        {"tuft deactivated, moved away, back",
         {At(0), [](GameObject& t, GameObject&) { t.SetActive(false); },
          [](GameObject& t, GameObject&) {
              // At this moment the tuft is still at the origin, where the knife is too, yet the
              // step is expected to be silent. What counts is the place at the time of the step, x
              // = 9, and the enter comes once the knife moves to 9 as well.
              t.SetActive(true);  // pooled: shown, then placed in the same frame
              t.transform().SetPosition({9.f, 0.f, 0.f});
          },
          At(9)},
         {enter, {}, {}, enter}},
        {"collider disabled alone",
         {At(0), [](GameObject&, GameObject& k) { k.GetComponent<Collider>()->SetEnabled(false); },
          [](GameObject&, GameObject& k) { k.GetComponent<Collider>()->SetEnabled(true); }},
         {enter, {}, enter}},
        {"radius grows and shrinks",
         {At(2.5f),
          [](GameObject&, GameObject& k) { k.GetComponent<SphereCollider>()->SetRadius(3.f); },
          Nothing,
          [](GameObject&, GameObject& k) { k.GetComponent<SphereCollider>()->SetRadius(1.f); }},
         {{}, enter, stay, exit}},
    };
    // The tuft reaches 0.5 from the origin. In the radius case the knife at 2.5 is thus 2.0 from
    // its face: radius 1 misses, radius 3 overlaps, and radius 1 misses again, which gives the
    // silence, enter, stay and exit of that row.
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene fresh;
        Lines heard;
        GameObject* tuft = fresh.CreateObject("tuft");
        tuft->AddComponent<Recorder>(heard);
        // Added before the knife's collider on purpose. Swapping the two would swap the lines
        // within each expected pair.
        tuft->AddComponent<BoxCollider>(Vec3(0.5f))->SetIsTrigger(true);
        GameObject* knife = fresh.CreateObject("knife");
        // Starts clear of the tuft: 5 minus the radius of 1 is well beyond 0.5, so the first
        // overlap comes from a script's own step.
        knife->transform().SetPosition({5.f, 0.f, 0.f});
        knife->AddComponent<Recorder>(heard);
        knife->AddComponent<SphereCollider>(1.f)->SetMoving(true);
        for (size_t s = 0; s < c.steps.size(); ++s) {
            // Cleared before the script action and not after it, so a callback fired directly by
            // SetActive or SetEnabled would also show up in the comparison.
            heard.clear();
            c.steps[s](*tuft, *knife);
            fresh.Step(Scene::kFixedStep);
            EXPECT_EQ(heard, c.heard[s]) << "step " << s;
        }
    }
}

// The car swaps zones within one step, so an exit and an enter fall into the same delivery. The
// exit pair must be complete, both sides told, before the enter pair begins.
TEST_F(PhysicsTriggerTest, OrderIsExitsFirstThenByColliderIds) {
    GameObject* zoneA = Make("zoneA", {0, 0, 0});
    zoneA->AddComponent<BoxCollider>(Vec3(1.f))->SetIsTrigger(true);
    GameObject* zoneB = Make("zoneB", {3, 0, 0});
    zoneB->AddComponent<BoxCollider>(Vec3(1.f))->SetIsTrigger(true);
    GameObject* car = Make("car", {0, 0, 0});
    car->AddComponent<SphereCollider>(0.5f)->SetMoving(true);
    EXPECT_EQ(Step(), (Lines{"zoneA enter car", "car enter zoneA"}));
    // At x = 3 the sphere spans 2.5 to 3.5. Zone A ends at 1 and zone B starts at 2, so one pair
    // ends and the other begins.
    car->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Step(),
              (Lines{"zoneA exit car", "car exit zoneA", "zoneB enter car", "car enter zoneB"}));
}

// Pairs are ordered by the lower id, then by the higher one. Going knife by knife would give tuft1
// and tuft3 for knifeA before tuft2 for knifeB, whereas the expected list has tuft2 between them.
TEST_F(PhysicsTriggerTest, PairsOfSeveralKnivesInterleaveByColliderIds) {
    auto tuft = [&](const char* name, const Vec3& at, const Vec3& half) {
        Make(name, at)->AddComponent<BoxCollider>(half)->SetIsTrigger(true);
    };
    tuft("tuft1", {0, 0, 0}, Vec3(0.2f));
    tuft("tuft2", {5, 0, 0}, Vec3(0.2f));
    // Spans x from -0.5 to 5.5 and z from 0.8 to 1.2. Knives at z = 0.5 with radius 0.6 are 0.3
    // from it and also 0.3 from their small tuft, which ends at z = 0.2, so each knife has two
    // pairs.
    tuft("tuft3", {2.5f, 0, 1}, {3.f, 0.2f, 0.2f});  // a long one, under both knives
    GameObject* a = Make("knifeA", {0, 0, 0.5f});
    a->AddComponent<SphereCollider>(0.6f)->SetMoving(true);
    GameObject* b = Make("knifeB", {5, 0, 0.5f});
    b->AddComponent<SphereCollider>(0.6f)->SetMoving(true);
    EXPECT_EQ(Step(), (Lines{"tuft1 enter knifeA", "knifeA enter tuft1", "tuft2 enter knifeB",
                             "knifeB enter tuft2", "tuft3 enter knifeA", "knifeA enter tuft3",
                             "tuft3 enter knifeB", "knifeB enter tuft3"}));
    // Both knives leave all their tufts in the same step, so the four exits must be merged by the
    // same rule as the enters.
    a->transform().SetPosition({0, 0, 9});
    b->transform().SetPosition({5, 0, 9});
    EXPECT_EQ(Step(), (Lines{"tuft1 exit knifeA", "knifeA exit tuft1", "tuft2 exit knifeB",
                             "knifeB exit tuft2", "tuft3 exit knifeA", "knifeA exit tuft3",
                             "tuft3 exit knifeB", "knifeB exit tuft3"}));
}

// Stays of pairs that go on and enters of new ones are one sequence by ids,
// whichever knife they belong to.
TEST_F(PhysicsTriggerTest, StaysAndEntersOfSeveralKnivesInterleaveByColliderIds) {
    Make("tuft1", {0, 0, 0})->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    Make("tuft2", {5, 0, 0})->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    Make("tuft3", {2.5f, 0, 1})
        ->AddComponent<BoxCollider>(Vec3(3.f, 0.2f, 0.2f))
        ->SetIsTrigger(true);
    GameObject* a = Make("knifeA", {0, 0, 0.5f});
    a->AddComponent<SphereCollider>(0.6f)->SetMoving(true);
    // Starts far off at z = 9, so the first step begins pairs for knifeA alone and the second can
    // mix its stays with an enter of knifeB.
    GameObject* b = Make("knifeB", {5, 0, 9});
    b->AddComponent<SphereCollider>(0.6f)->SetMoving(true);
    // The result is dropped: this step just starts knifeA's pairs with tuft1 and tuft3.
    Step();
    // The gap to tuft2 is 0.3, within the radius of 0.6, while the long tuft3 starts at z = 0.8
    // and is 1.3 away.
    b->transform().SetPosition({5, 0, -0.5f});  // onto tuft2 only
    EXPECT_EQ(Step(), (Lines{"tuft1 stay knifeA", "knifeA stay tuft1", "tuft2 enter knifeB",
                             "knifeB enter tuft2", "tuft3 stay knifeA", "knifeA stay tuft3"}));
    // Shows that exits outrank ids: tuft3's exit is delivered ahead of tuft2's stay, although
    // tuft2 has the lower id.
    a->transform().SetPosition({0, 0, 9});  // tuft1 and tuft3 left, tuft2 stays
    EXPECT_EQ(Step(), (Lines{"tuft1 exit knifeA", "knifeA exit tuft1", "tuft3 exit knifeA",
                             "knifeA exit tuft3", "tuft2 stay knifeB", "knifeB stay tuft2"}));
}

// A row of knives on a car crosses a row of tufts (two under each knife) in
// one step, as a harvester's saws do: their callbacks come from each knife in
// turn, from whichever end of the row its ids start, and a ball far off with
// partners of higher ids enters and leaves with them. All must come by ids.
TEST_F(PhysicsTriggerTest, EdgesOfARowOfKnivesComeByColliderIds) {
    // There is one tuft more than there are knives, so the last knife in the row also has two
    // tufts under it.
    constexpr int kKnives = 12;
    struct RowCase {
        const char* name;
        // Reverses ids against places. With 12 knives, knife 0 then lies over tufts 11 and 12, so
        // taking the knives in turn would yield the highest tuft ids first.
        bool knivesFromTheFarEnd;  // knife 0 over the last tufts
        bool ball;
    };
    for (const RowCase& c :
         {RowCase{"far end first", true, true}, RowCase{"near end first", false, true},
          RowCase{"row alone", true, false}}) {
        SCOPED_TRACE(c.name);
        Scene fresh;
        Lines heard;
        // Tufts sit at z = 0, 0.5 up to 6 and reach 0.1 to each side. They are made in order of z,
        // so ids rise along the row.
        for (int t = 0; t <= kKnives; ++t) {
            GameObject* tuft = fresh.CreateObject("t" + std::to_string(t));
            tuft->transform().SetPosition({0.f, 0.f, t * 0.5f});
            tuft->AddComponent<Recorder>(heard);
            tuft->AddComponent<BoxCollider>(Vec3(0.1f))->SetIsTrigger(true);
        }
        for (int b = 0; b < 3; ++b) {  // the ball's: made after the tufts
            GameObject* bale = fresh.CreateObject("h" + std::to_string(b));
            bale->transform().SetPosition({20.f + b * 0.5f, 0.f, 0.f});
            bale->AddComponent<Recorder>(heard);
            bale->AddComponent<BoxCollider>(Vec3(0.1f))->SetIsTrigger(true);
        }
        GameObject* car = fresh.CreateObject("car");
        // At x = -3 the knives end at -2.8, short of the tufts at -0.1. Moving the car to x = 0
        // then brings the whole row over them in a single step.
        car->transform().SetPosition({-3.f, 0.f, 0.f});
        for (int k = 0; k < kKnives; ++k) {
            const int over = c.knivesFromTheFarEnd ? kKnives - 1 - k : k;
            GameObject* knife = fresh.CreateObject("k" + std::to_string(k), car);
            // The quarter offset centres a knife between two tufts. For over = 0 it covers z from
            // 0.05 to 0.45, touching tuft 0, which ends at 0.1, and tuft 1, which starts at 0.4,
            // but not tuft 2, which starts at 0.9.
            knife->transform().SetLocalPosition({0.f, 0.f, over * 0.5f + 0.25f});
            knife->AddComponent<Recorder>(heard);
            knife->AddComponent<BoxCollider>(Vec3(0.2f))->SetMoving(true);
        }
        GameObject* ball = fresh.CreateObject("ball");
        // Waits at z = 5, clear of the bales. At z = 0 its radius of 0.7 reaches all three: it is
        // over the middle one and 0.4 from the faces of the outer two.
        ball->transform().SetPosition({20.5f, 0.f, 5.f});
        ball->AddComponent<Recorder>(heard);
        ball->AddComponent<SphereCollider>(0.7f)->SetMoving(true);
        fresh.Step(Scene::kFixedStep);
        // Proves that nothing overlaps at the start, so the enters checked below all begin in the
        // step that moves the row.
        ASSERT_TRUE(heard.empty());
        // Tufts and bales were made first, so each pair's lower id is theirs:
        // by ids, the callbacks go tuft by tuft, each tuft's knives in order.
        const auto expect = [&](const char* what) {
            Lines lines;
            // Tufts form the outer loop because theirs is the lower id, and knives the inner one
            // for the higher id. With the far end first, tuft 1 lies under knives 10 and 11, in
            // that order; with the near end first, under 0 and 1.
            for (int t = 0; t <= kKnives; ++t) {
                for (int k = 0; k < kKnives; ++k) {
                    const int over = c.knivesFromTheFarEnd ? kKnives - 1 - k : k;
                    if (t != over && t != over + 1) continue;
                    const std::string tuft = "t" + std::to_string(t),
                                      knife = "k" + std::to_string(k);
                    lines.push_back(tuft + " " + what + " " + knife);
                    lines.push_back(knife + " " + what + " " + tuft);
                }
            }
            // Bales were made after all the tufts, so their lines come last. Without the ball's
            // move the loop adds nothing.
            for (int b = 0; c.ball && b < 3; ++b) {
                const std::string bale = "h" + std::to_string(b);
                lines.push_back(bale + " " + what + " ball");
                lines.push_back(std::string("ball ") + what + " " + bale);
            }
            return lines;
        };
        car->transform().SetPosition({0.f, 0.f, 0.f});
        if (c.ball) ball->transform().SetPosition({20.5f, 0.f, 0.f});
        heard.clear();
        fresh.Step(Scene::kFixedStep);
        EXPECT_EQ(heard, expect("enter"));
        // Carries the row past the tufts on the other side. The same pairs end together, so the
        // same list is expected with exits in place of enters.
        car->transform().SetPosition({3.f, 0.f, 0.f});
        // Harmless in the case without the ball, which never left this place.
        ball->transform().SetPosition({20.5f, 0.f, 5.f});
        heard.clear();
        fresh.Step(Scene::kFixedStep);
        EXPECT_EQ(heard, expect("exit"));
    }
}

// Neither mover has its own position set between steps: the saw is carried by its parent and the
// bale by a tween. The world must read where they really are at each step.
TEST_F(PhysicsTriggerTest, ColliderCarriedByAParentOrATweenIsSeenWhereItIs) {
    GameObject* zone = Make("zone", {10, 0, 0});
    zone->AddComponent<BoxCollider>(Vec3(1.f))->SetIsTrigger(true);
    GameObject* car = scene.CreateObject("car");
    car->AddComponent<CharacterController>();
    GameObject* saw = Make("saw", {0, 0, 2}, car);  // moving because the car has a controller
    saw->AddComponent<BoxCollider>(Vec3(0.3f));
    EXPECT_TRUE(Step().empty());
    // The saw is 2 ahead of the car in z, so with the car at z = -2 it lands at the zone's centre.
    car->transform().SetPosition({10, 0, -2});  // the parent moves, the saw goes along
    EXPECT_EQ(Step(), (Lines{"zone enter saw", "saw enter zone"}));

    GameObject* bale = Make("bale", {20, 0, 0});
    auto* box = bale->AddComponent<BoxCollider>(Vec3(0.3f));
    box->SetMoving(true);  // flown by a tween, like a kinematic body
    scene.tweens().Move(bale->transform(), {10, 0, 0}, 0.05f);
    Lines heard;
    // The steps are pooled because the test does not fix which of them brings the bale into the
    // zone, just that it enters once.
    for (int i = 0; i < 4; ++i)
        for (const std::string& line : Step()) heard.push_back(line);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "bale enter zone"), 1);
    // The saw and the bale now share a place, but neither is a trigger, so there are no lines
    // between the two.
    EXPECT_EQ(Step(),
              (Lines{"zone stay saw", "saw stay zone", "zone stay bale", "bale stay zone"}));
}

// The knife is made first here, so its line leads. The test covers two ways to make the world take
// up a static collider's new place: marking that collider, or resyncing the statics.
TEST_F(PhysicsTriggerTest, StaticColliderReplacedOnRequest) {
    GameObject* knife = Make("knife", {5, 0, 0});
    knife->AddComponent<BoxCollider>(Vec3(0.3f))->SetMoving(true);
    GameObject* tuft = Make("tuft", {0, 0, 0});
    auto* box = tuft->AddComponent<BoxCollider>(Vec3(0.2f));
    box->SetIsTrigger(true);
    Step();
    tuft->transform().SetPosition({5, 0, 0});
    EXPECT_TRUE(Step().empty()) << "a static collider is read when it is placed";
    box->MarkMoved();
    EXPECT_EQ(Step(), (Lines{"knife enter tuft", "tuft enter knife"}));
    tuft->transform().SetPosition({0, 0, 0});
    // Nothing was marked this time. The resync finds the tuft by itself, and the result of 1
    // matches the one static collider that was moved.
    EXPECT_EQ(scene.physics().ResyncStatics(), 1);
    EXPECT_EQ(Step(), (Lines{"knife exit tuft", "tuft exit knife"}));
}

// The knife reaches x = 0.3 and tuft1 starts at 0.5, so they begin 0.2 apart. The changes that
// follow come from a new tuft, a small move, a layer rule and pooling.
TEST_F(PhysicsTriggerTest, CreepingKnifeSeesTuftsAndRulesThatChangeAroundIt) {
    // Moves of a few centimetres, as a saw makes each step: what the grid
    // holds near the knife may change between them and must still be heard.
    GameObject* knife = Make("knife", {0, 0, 0});
    knife->AddComponent<SphereCollider>(0.3f)->SetMoving(true);
    GameObject* tuft1 = Make("tuft1", {0.7f, 0, 0});
    tuft1->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    EXPECT_TRUE(Step().empty());
    // A second silent step with nothing changed, so the new tuft appears beside a knife that has
    // already been stepped while at rest.
    EXPECT_TRUE(Step().empty());
    GameObject* tuft2 = Make("tuft2", {0.4f, 0, 0});  // grows up beside the knife
    tuft2->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    EXPECT_EQ(Step(), (Lines{"knife enter tuft2", "tuft2 enter knife"}));
    // The knife now reaches 0.55, past tuft1's face at 0.5. Tuft1 was made before tuft2, so its
    // enter precedes tuft2's stay.
    knife->transform().SetPosition({0.25f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"knife enter tuft1", "tuft1 enter knife", "knife stay tuft2",
                             "tuft2 stay knife"}));
    // No collider here is given a layer, and switching off the rule of layer 0 with itself
    // silences them all. Nothing moves, yet the running pairs must end with exits, and they begin
    // anew once the rule returns.
    scene.physics().layers().SetTrigger(0, 0, false);
    EXPECT_EQ(Step(), (Lines{"knife exit tuft1", "tuft1 exit knife", "knife exit tuft2",
                             "tuft2 exit knife"}));
    scene.physics().layers().SetTrigger(0, 0, true);
    EXPECT_EQ(Step(), (Lines{"knife enter tuft1", "tuft1 enter knife", "knife enter tuft2",
                             "tuft2 enter knife"}));
    // Deactivation drops the pair without an exit, so the step holds just tuft1's stay, and
    // reactivation gives an enter, not a stay.
    tuft2->SetActive(false);  // cut and pooled
    EXPECT_EQ(Step(), (Lines{"knife stay tuft1", "tuft1 stay knife"}));
    tuft2->SetActive(true);
    EXPECT_EQ(Step(), (Lines{"knife stay tuft1", "tuft1 stay knife", "knife enter tuft2",
                             "tuft2 enter knife"}));
}

// Deactivates its own object in the middle of a delivery, to check what the components after it
// and the other side of the pair still hear.
class SelfHider : public Component {
  public:
    void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};
// Fails on every enter, to check that the exception is caught and logged and that delivery goes
// on.
class Thrower : public Component {
  public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("blade jammed"); }
};

TEST_F(PhysicsTriggerTest, CallbacksMayHideTheirObjectOrFailAlone) {
    GameObject* knife = Make("knife", {0, 0, 0});
    knife->AddComponent<BoxCollider>(Vec3(1.f))->SetMoving(true);
    knife->AddComponent<Thrower>();
    GameObject* tuft = scene.CreateObject("tuft");
    // Stands before the recorder on purpose: the object is already inactive when the recorder's
    // turn would come, so no "tuft enter knife" is expected. The knife has the lower id and was
    // told earlier.
    tuft->AddComponent<SelfHider>();  // the cut: the tuft hides itself on enter
    tuft->AddComponent<Recorder>(log);
    tuft->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    GameObject* tuft2 = Make("tuft2", {0.5f, 0, 0});
    tuft2->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);

    // The hidden tuft's later components get nothing; the knife still hears
    // both tufts, and its failing component does not stop its recorder.
    EXPECT_EQ(Step(), (Lines{"knife enter tuft", "knife enter tuft2", "tuft2 enter knife"}));
    EXPECT_TRUE(scene.log().Contains("blade jammed"));
    // The hidden tuft gets neither a stay nor an exit; its pair is simply gone. The pair with
    // tuft2 survived the exception and goes on.
    EXPECT_EQ(Step(), (Lines{"knife stay tuft2", "tuft2 stay knife"}));
}

// Hides another object when its own object's trigger is entered or left.
class OtherHider : public Component {
  public:
    // The other object is held by reference and must exist for as long as callbacks can arrive.
    explicit OtherHider(GameObject& other) : _other(other) {}
    // Acts on both edges so that the same class serves the run that enters and the run that
    // leaves.
    void OnTriggerEnter(Collider&) override { _other.SetActive(false); }
    void OnTriggerExit(Collider&) override { _other.SetActive(false); }

  private:
    GameObject& _other;
};

TEST_F(PhysicsTriggerTest, PairHiddenByAnEarlierCallbackOfTheStepIsNotDelivered) {
    // tuft1's callback hides tuft2, whose pair with the knife comes later in
    // the same delivery: the knife hears nothing of tuft2, enter or exit.
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "exits" : "enters");
        Scene fresh;
        Lines heard;
        const auto make = [&](const char* name, const Vec3& at) {
            GameObject* o = fresh.CreateObject(name);
            o->transform().SetPosition(at);
            o->AddComponent<Recorder>(heard);
            return o;
        };
        GameObject* tuft1 = make("tuft1", {0, 0, 0});
        tuft1->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
        GameObject* tuft2 = make("tuft2", {0.5f, 0, 0});
        tuft2->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
        // At x = 0.25 with radius 0.6 the knife overlaps both tufts, whose near faces are 0.05
        // away; at 9 it overlaps neither. The two runs travel between these places in opposite
        // directions.
        GameObject* knife = make("knife", {leaving ? 0.25f : 9.f, 0, 0});
        knife->AddComponent<SphereCollider>(0.6f)->SetMoving(true);
        if (leaving) fresh.Step(Scene::kFixedStep);  // over both
        // Added after the step that starts the pairs in the leaving run. Earlier, its enter
        // callback would already have hidden tuft2, and there would be no second exit left to
        // suppress.
        tuft1->AddComponent<OtherHider>(*tuft2);
        knife->transform().SetPosition({leaving ? 9.f : 0.25f, 0, 0});
        heard.clear();
        fresh.Step(Scene::kFixedStep);
        const char* what = leaving ? "exit" : "enter";
        EXPECT_EQ(heard, (Lines{std::string("tuft1 ") + what + " knife",
                                std::string("knife ") + what + " tuft1"}));
    }
}

// Listens to enters only; a subclass inherits that and adds exits.
class EnterNoter : public Component {
  public:
    explicit EnterNoter(Lines& out) : _out(out) {}
    void OnTriggerEnter(Collider&) override { _out.push_back(gameObject().name() + " noted"); }

  protected:
    // Protected so that the subclass writes to the same list.
    Lines& _out;
};
// Declares just the exit handler. The enter handler is found one class up, which is what the test
// below relies on.
class EnterExitNoter : public EnterNoter {
  public:
    using EnterNoter::EnterNoter;
    void OnTriggerExit(Collider&) override { _out.push_back(gameObject().name() + " left"); }
};

TEST_F(PhysicsTriggerTest, ListenersAreFoundThroughTheirBaseClasses) {
    GameObject* knife = scene.CreateObject("knife");
    knife->AddComponent<BoxCollider>(Vec3(0.5f))->SetMoving(true);
    knife->AddComponent<EnterExitNoter>(log);
    GameObject* tuft = scene.CreateObject("tuft");
    tuft->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    tuft->AddComponent<EnterNoter>(log);
    EXPECT_EQ(Step(), (Lines{"knife noted", "tuft noted"}));
    // The pair still exists, but neither class handles stays, so the steps are silent. That
    // silence must not be taken for the end of the pair, as the next checks show.
    EXPECT_EQ(Step(), Lines{});  // nobody listens to stays
    EXPECT_EQ(Step(), Lines{});
    // A listener added later is heard from the next callback on, stays included.
    tuft->AddComponent<Recorder>(log);
    EXPECT_EQ(Step(), Lines{"tuft stay knife"});
    // The knife's exit comes from the handler its subclass adds, and the tuft's from the recorder
    // added later. EnterNoter has no exit handler and adds no line.
    knife->transform().SetPosition({5.f, 0.f, 0.f});
    EXPECT_EQ(Step(), (Lines{"knife left", "tuft exit knife"}));
}

// All three objects lie at the origin, so the layer rules alone decide the pairs. Tuft and bale
// overlap, but their rule is off; the saw is a trigger that still pairs with both.
TEST_F(PhysicsTriggerTest, LayersDecideWhoHearsWhom) {
    constexpr int kTufts = 1, kBales = 2, kSaws = 3;
    scene.physics().layers().SetTrigger(kTufts, kBales, false);
    scene.physics().layers().SetTrigger(kTufts, kTufts, false);
    GameObject* tuft = Make("tuft", {0, 0, 0});
    auto* t = tuft->AddComponent<BoxCollider>(Vec3(0.5f));
    t->SetIsTrigger(true);
    t->SetLayer(kTufts);
    GameObject* bale = Make("bale", {0, 0, 0});
    auto* b = bale->AddComponent<BoxCollider>(Vec3(0.3f));
    b->SetLayer(kBales);
    b->SetMoving(true);
    GameObject* saw = Make("saw", {0, 0, 0});
    auto* s = saw->AddComponent<BoxCollider>(Vec3(0.3f));
    s->SetIsTrigger(true);
    s->SetMoving(true);
    s->SetLayer(kSaws);
    EXPECT_EQ(Step(),
              (Lines{"tuft enter saw", "saw enter tuft", "bale enter saw", "saw enter bale"}));
    // The mask picks layers 1 and 2, so the saw on layer 3 is left out. The rule between tufts and
    // bales concerns callbacks and does not keep either from being found.
    EXPECT_EQ(scene.physics().OverlapSphere({0, 0, 0}, 0.1f, 1u << kTufts | 1u << kBales),
              (std::vector<Collider*>{t, b}));
    // The mask admits all layers here, but the final false excludes triggers, which removes the
    // tuft and the saw and leaves the bale.
    EXPECT_EQ(scene.physics().OverlapBox({0, 0, 0}, Vec3(0.1f), Quat(1, 0, 0, 0), ~0u, false),
              (std::vector<Collider*>{b}));
}

TEST_F(PhysicsTriggerTest, SleepingBodyInAZoneStaysQuietUntilItMoves) {
    GameObject* zone = Make("zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>(Vec3(2.f))->SetIsTrigger(true);
    GameObject* bale = Make("bale", {0, 1, 0});
    auto* body = bale->AddComponent<Rigidbody>();
    bale->AddComponent<BoxCollider>(Vec3(0.25f));
    EXPECT_EQ(Step(), (Lines{"zone enter bale", "bale enter zone"}));
    // Bounds the wait at 200 steps so that a body that never settles fails the assertion below and
    // doesn't hang the test. Until it sleeps, the pair gives its two stay lines per step.
    int steps = 0;
    while (!body->IsSleeping() && steps++ < 200) EXPECT_EQ(Step().size(), 2u);
    ASSERT_TRUE(body->IsSleeping());
    // The sleeping body no longer counts as moving, and the zone never did. A pair with no moving
    // side stays silent but is not forgotten.
    EXPECT_EQ(scene.physics().movingCount(), 0u);
    EXPECT_TRUE(Step().empty());
    EXPECT_TRUE(Step().empty());
    body->AddImpulse({0, 0, 20});
    const Lines stay{"zone stay bale", "bale stay zone"};
    // Seeded with the stay lines so that the loop starts. It ends at the first step that differs,
    // which must be the exit: an enter on waking would mean the pair had been lost during sleep.
    Lines heard = stay;
    for (int i = 0; i < 50 && heard == stay; ++i) heard = Step();
    EXPECT_EQ(heard, (Lines{"zone exit bale", "bale exit zone"}));
}

TEST_F(PhysicsTriggerTest, PairGoesOnWhileABodyWakesAndSleepsInsideAMovingZone) {
    GameObject* bale = Make("bale", {0, 0.25f, 0});
    auto* body = bale->AddComponent<Rigidbody>();
    bale->AddComponent<BoxCollider>(Vec3(0.25f));
    // Put to sleep before the first step, so the pair begins with the bale at rest and the pickup
    // as the moving side.
    body->Sleep();
    GameObject* pickup = Make("pickup", {0, 0.5f, 0});
    auto* reach = pickup->AddComponent<SphereCollider>(2.f);
    reach->SetIsTrigger(true);
    // Because the zone itself counts as moving, stays go on while the body sleeps, unlike with the
    // static zone of the test above.
    reach->SetMoving(true);
    const Lines stay{"bale stay pickup", "pickup stay bale"};
    EXPECT_EQ(Step(), (Lines{"bale enter pickup", "pickup enter bale"}));
    EXPECT_EQ(Step(), stay);  // the bale in the grid, the pickup moving
    // Waking and falling asleep change which sides are moving, but not the overlap. Either change
    // must give plain stays, without an exit and a second enter.
    body->WakeUp();
    EXPECT_EQ(Step(), stay);  // both moving
    int steps = 0;
    while (!body->IsSleeping() && steps++ < 200) EXPECT_EQ(Step(), stay);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(Step(), stay);  // in the grid again
    pickup->transform().SetPosition({9, 0.5f, 0});
    EXPECT_EQ(Step(), (Lines{"bale exit pickup", "pickup exit bale"}));
}

// Gives another object a listener when its own object is entered.
class ListenerGiver : public Component {
  public:
    ListenerGiver(GameObject& to, Lines& out) : _to(to), _out(out) {}
    // Adds a component to another object while callbacks are being delivered, so listeners can't
    // all be settled before the delivery starts.
    void OnTriggerEnter(Collider&) override { _to.AddComponent<Recorder>(_out); }

  private:
    GameObject& _to;
    Lines& _out;
};

TEST_F(PhysicsTriggerTest, ListenerGivenByACallbackHearsLaterPairsOfTheSameStep) {
    GameObject* first = scene.CreateObject("first");
    first->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    GameObject* second = scene.CreateObject("second");
    second->transform().SetPosition({1, 0, 0});
    second->AddComponent<BoxCollider>(Vec3(0.2f))->SetIsTrigger(true);
    first->AddComponent<ListenerGiver>(*second, log);
    GameObject* knife = scene.CreateObject("knife");
    // At 1.5 with radius 0.6 the knife is 0.3 from second's face at 1.2 and 1.3 from first's at
    // 0.2. At 0.5 it is 0.3 from both.
    knife->transform().SetPosition({1.5f, 0, 0});
    knife->AddComponent<SphereCollider>(0.6f)->SetMoving(true);
    EXPECT_TRUE(Step().empty());  // knife over second: nobody listens
    knife->transform().SetPosition({0.5f, 0, 0});
    // first's enter comes before second's stay, and gives second its ears.
    EXPECT_EQ(Step(), (Lines{"second stay knife"}));
    // One line, not two: first's pair is now a stay, so its giver isn't called again and second
    // keeps a single recorder.
    EXPECT_EQ(Step(), (Lines{"second stay knife"}));
}

TEST_F(PhysicsTriggerTest, BladeSlidingOverTuftsHearsEveryEdgeAtItsStep) {
    // A box blade nobody hears staying: steps between tuft edges keep their
    // pairs untested, and every edge must still be heard on the step it is crossed.
    constexpr float kBlade = 0.3f, kTuft = 0.175f, kSpacing = 0.6f;
    constexpr int kTufts = 6;
    for (int t = 0; t < kTufts; ++t) {
        GameObject* tuft = scene.CreateObject("t" + std::to_string(t));
        tuft->transform().SetPosition({t * kSpacing, 0, 0});
        tuft->AddComponent<BoxCollider>(Vec3(kTuft))->SetIsTrigger(true);
    }
    GameObject* blade = scene.CreateObject("blade");
    blade->AddComponent<EdgeRecorder>(log);
    blade->AddComponent<BoxCollider>(Vec3(kBlade))->SetMoving(true);
    // Works out the overlaps from centre distances, independently of the physics world, to have
    // something to compare its callbacks with.
    const auto under = [&](float x) {
        std::vector<bool> in(kTufts);
        for (int t = 0; t < kTufts; ++t)
            in[t] = std::abs(x - t * kSpacing) <= kBlade + kTuft + 1e-4f;  // no edge is hit exactly
        return in;
    };
    std::vector<float> path;
    // The way out and the way back use different strides, so edges are crossed at different
    // offsets. Both are far shorter than the 0.95 over which a tuft stays covered, so no tuft is
    // jumped over.
    for (float x = -1.f; x < 4.f; x += 0.07f) path.push_back(x);
    for (float x = 4.f; x > -1.f; x -= 0.11f) path.push_back(x);
    std::vector<bool> before(kTufts, false);
    for (float x : path) {
        blade->transform().SetPosition({x, 0, 0});
        const std::vector<bool> now = under(x);
        // Built from the difference between two positions: exits first, then enters, each by tuft
        // number, which is also the order of ids. Most steps cross no edge and must be silent.
        Lines expected;
        for (int t = 0; t < kTufts; ++t)
            if (before[t] && !now[t]) expected.push_back("exit t" + std::to_string(t));
        for (int t = 0; t < kTufts; ++t)
            if (!before[t] && now[t]) expected.push_back("enter t" + std::to_string(t));
        ASSERT_EQ(Step(), expected) << "blade at " << x;
        before = now;
    }
}

TEST_F(PhysicsTriggerTest, QuietBladeIsTestedAgainWhenItTurnsOrGainsAListener) {
    GameObject* tuft = scene.CreateObject("tuft");
    // The tuft spans 0.47 to 0.51 in x and z, and the blade's corner is at 0.5, so they overlap by
    // 0.03 on both axes.
    tuft->transform().SetPosition({0.49f, 0, 0.49f});  // under the blade's corner
    auto* tuftBox = tuft->AddComponent<BoxCollider>(Vec3(0.02f));
    tuftBox->SetIsTrigger(true);
    GameObject* blade = scene.CreateObject("blade");
    blade->AddComponent<EdgeRecorder>(log);
    blade->AddComponent<BoxCollider>(Vec3(0.5f))->SetMoving(true);
    EXPECT_EQ(Step(), (Lines{"enter tuft"}));
    EXPECT_TRUE(Step().empty());
    // Turned a little, its bounds still cover the tuft; its corner no longer does.
    blade->transform().SetRotation(math::Euler(0.f, 5.f, 0.f));
    // Checks the premise on the exact shapes. After 5 degrees the blade's bounds reach about 0.54,
    // past the tuft, but along one of the blade's own axes the tuft starts at about 0.509, beyond
    // the half size of 0.5.
    ASSERT_FALSE(Overlaps(blade->GetComponent<BoxCollider>()->WorldShape(), tuftBox->WorldShape()));
    EXPECT_EQ(Step(), (Lines{"exit tuft"}));
    // Back to no rotation. The position never changed, so the turn alone must cause both the exit
    // and this new enter.
    blade->transform().SetRotation(Quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(Step(), (Lines{"enter tuft"}));
    EXPECT_TRUE(Step().empty());
    // Neither collider moves in this step. The new listener alone must bring the stay of a pair
    // that has been silent so far.
    tuft->AddComponent<Recorder>(log);  // someone listens to the stay now
    EXPECT_EQ(Step(), (Lines{"tuft stay blade"}));
}

}  // namespace
