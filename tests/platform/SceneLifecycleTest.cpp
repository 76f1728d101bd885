/*
 * Checks when a scene calls the hooks of its components and how its object tree answers to
 * changes. The tests add small components that write hook names, count updates or throw, advance
 * the scene with Step and then compare the journal, the log or the tree. Adding a component to an
 * active object runs Awake and OnEnable at once, while Start waits for Scene::Start or the first
 * Step. Errors in hooks go to the scene log, and a change of parent is refused while the tree is
 * being walked.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/CallbackErrors.h"

// Outside the unnamed namespace, so its log name is the plain class name.
class LifecycleThrower : public Component {
  public:
    void Update() override { throw std::runtime_error("boom"); }
};

namespace {

// Records every hook it receives, in order, into a shared journal.
class Recorder : public Component {
  public:
    explicit Recorder(std::vector<std::string>& journal, std::string name = "r")
        : _journal(journal), _name(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }

  private:
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _name;
};

class Counter : public Component {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST(SceneLifecycle, HooksRunInTheWrittenOrder) {
    Scene scene;
    std::vector<std::string> j;
    scene.CreateObject("a")->AddComponent<Recorder>(j);
    EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    j.clear();
    scene.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(j,
              (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST(SceneLifecycle, HeadlessFramesRunFiveFixedStepsEverySixFrames) {
    Scene scene;
    std::vector<std::string> j;
    scene.CreateObject("a")->AddComponent<Recorder>(j);
    // 60 frames of 1/60 s make 1 s, which holds 50 fixed steps of 0.02 s. A frame is shorter than
    // a fixed step, so the remainder must carry over or no fixed step would run.
    for (int i = 0; i < 60; ++i) scene.Step(Scene::kHeadlessFrame);
    EXPECT_EQ(std::count(j.begin(), j.end(), "r.FixedUpdate"), 50);
    EXPECT_EQ(std::count(j.begin(), j.end(), "r.Update"), 60);
    EXPECT_NEAR(scene.time(), 1.0, 1e-9);
}

TEST(SceneLifecycle, DeactivationDisablesTheSubtreeAndStartWaitsForActivation) {
    Scene scene;
    std::vector<std::string> j;
    GameObject* parent = scene.CreateObject("p");
    GameObject* child = scene.CreateObject("c", parent);
    // Switched off before the child gets its component: Awake still runs at once, but OnEnable
    // waits for activation and Start for the step after it.
    parent->SetActive(false);
    child->AddComponent<Recorder>(j, "c");
    scene.Step(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"c.Awake"}));
    parent->SetActive(true);
    scene.Step(0.02f);
    EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate",
                                           "c.Update", "c.LateUpdate"}));
    j.clear();
    parent->SetActive(false);
    EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is left alone, which is what lets it come back when the parent is
    // switched on.
    EXPECT_TRUE(child->activeSelf());
}

TEST(SceneLifecycle, AnErrorInAHookIsLoggedReadablyAndTheFrameGoesOn) {
    Scene scene;
    GameObject* o = scene.CreateObject("Car");
    o->AddComponent<LifecycleThrower>();
    // Added after the thrower on the same object, so its updates show that the fault does not cut
    // off the component behind it.
    auto* counter = o->AddComponent<Counter>();
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_EQ(counter->updates, 2);
    // Two frames give two lines: a component that throws is called again in the next frame.
    EXPECT_EQ(scene.log().Count("error in LifecycleThrower.Update on Car: boom"), 2u);
}

TEST(SceneLifecycle, StartRunsThePendingStartsBeforeAnyFrame) {
    Scene scene;
    std::vector<std::string> j;
    scene.CreateObject("a")->AddComponent<Recorder>(j);
    scene.Start();
    EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    EXPECT_EQ(scene.frameCount(), 0u);
    j.clear();
    scene.Step(0.02f);  // the first frame starts nothing twice
    EXPECT_EQ(j, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

// The fixtures' check of the log: an unexpected callback error fails the test,
// an announced one does not.
TEST(SceneLifecycle, TheErrorCheckFailsATestOnUnexpectedErrorLines) {
    Scene scene;
    scene.CreateObject("Car")->AddComponent<LifecycleThrower>();
    scene.Step(0.02f);
    // The macro takes the failure reported by Check and passes when it is the one expected, so
    // this test succeeds while proving that the check can fail.
    EXPECT_NONFATAL_FAILURE(CallbackErrorCheck{scene.log()}.Check(),
                            "error in LifecycleThrower.Update on Car: boom");
    CallbackErrorCheck announced{scene.log()};
    // The log still holds the same error line, so the announcement must come before Check to
    // excuse it.
    announced.Expect("boom");
    announced.Check();  // no failure
}

TEST(SceneLifecycle, FindWalksNamesFromTheRoot) {
    Scene scene;
    GameObject* hud = scene.CreateObject("Hud");
    GameObject* coin = scene.CreateObject("Coin", hud);
    GameObject* text = scene.CreateObject("Text", coin);
    EXPECT_EQ(scene.Find("Hud/Coin/Text"), text);
    EXPECT_EQ(scene.Find("Hud/Coin"), coin);
    EXPECT_EQ(scene.Find("Hud/Nope"), nullptr);
    EXPECT_EQ(text->Path(), "Hud/Coin/Text");
}

TEST(SceneLifecycle, ReparentingKeepsOrResetsTheWorldPlacement) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->transform().SetPosition({10, 0, 0});
    GameObject* b = scene.CreateObject("b");
    b->transform().SetPosition({12, 1, 0});
    // With true the world position stays at 12, so the local x becomes 12 - 10 = 2.
    b->SetParent(a, true);
    EXPECT_NEAR(b->transform().localPosition().x, 2.f, 1e-5);
    EXPECT_NEAR(b->transform().position().x, 12.f, 1e-5);
    GameObject* c = scene.CreateObject("c");
    c->transform().SetLocalPosition({1, 0, 0});
    // With false the local x of 1 stays, and the world x becomes 10 + 1 = 11.
    c->SetParent(a, false);
    EXPECT_NEAR(c->transform().position().x, 11.f, 1e-5);
}

// The kept world matrix follows every change above it, also one made while the
// child was not asked (a grandparent moved, a parent swapped without keeping the world).
TEST(SceneLifecycle, KeptWorldMatrixFollowsChangesAboveIt) {
    Scene scene;
    GameObject* top = scene.CreateObject("top");
    GameObject* mid = scene.CreateObject("mid", top);
    GameObject* leaf = scene.CreateObject("leaf", mid);
    GameObject* other = scene.CreateObject("other");
    leaf->transform().SetLocalPosition({1, 0, 0});
    // Sets WorldMatrix, which keeps its result, against localToWorld as the reference, entry by
    // entry; the label names the change that was missed.
    const auto same = [&](const char* when) {
        const Mat4 fresh = leaf->transform().localToWorld();
        const Mat4& kept = leaf->transform().WorldMatrix();
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) ASSERT_NEAR(kept[c][r], fresh[c][r], 1e-5) << when;
    };
    same("first");
    top->transform().SetPosition({10, 0, 0});
    // Once mid is up to date, the leaf can no longer tell from a stale parent that something
    // changed above; it must notice that its own matrix was made from an older one.
    mid->transform().WorldMatrix();  // the parent is made again before the leaf asks
    same("grandparent moved");
    mid->transform().SetLocalRotation(math::Euler(0, 90, 0));
    same("parent turned");
    other->transform().SetPosition({0, 5, 0});
    // The local placement of mid is kept, so its world placement shifts with the new parent and
    // the leaf's must follow.
    mid->SetParent(other, false);
    same("parent re-parented with its local placement");
    leaf->transform().SetLocalScale(Vec3(2.f));
    same("own scale");
}

// in the middle of the activation walk.
class ReparentsOnDisable : public Component {
  public:
    GameObject* to = nullptr;
    void OnDisable() override { gameObject().SetParent(to, true); }
};

TEST(SceneLifecycle, AChangeDuringTheTreeWalkIsRefusedWithItsFixAndTheWalkAlwaysEnds) {
    Scene scene;
    CallbackErrorCheck errors{scene.log()};
    // Announced because the refused SetParent leaves an error line in the log.
    errors.Expect("structural change while the scene tree is walked");
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    GameObject* elsewhere = scene.CreateObject("elsewhere");
    child->AddComponent<ReparentsOnDisable>()->to = elsewhere;
    scene.Step(Scene::kHeadlessFrame);

    parent->SetActive(false);  // the child's OnDisable runs inside the walk
    EXPECT_EQ(child->parent(), parent);
    EXPECT_TRUE(scene.log().Contains("SetParent of child; defer it to after the walk"));

    // A walk that ends by an exception still ends: the scene takes changes again.
    try {
        // Marks a walk as running for as long as this object lives; the throw destroys it during
        // unwinding, and that ends the walk.
        const Scene::TreeWalk walk(scene);
        throw std::runtime_error("a walk that fails");
    } catch (const std::runtime_error&) {
    }
    // Would be refused like the one above if the walk were still marked as running.
    child->SetParent(elsewhere, true);
    EXPECT_EQ(child->parent(), elsewhere);
}

}  // namespace
