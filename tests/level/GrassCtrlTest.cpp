// The cut of a tuft and the life of its bale: the throw, the ready delay, the
// sale value by grass level and the reset that brings the bale home.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/GrassCtrl.h"
#include "level/HayCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/motion/TweenManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scene/LevelMaterials.h"
#include "scene/LevelSceneValues.h"
#include "scene/LevelTuftPrefab.h"

using namespace level_test;

namespace {

// Each test starts with one tuft under a field moved to (2, 0, 30), so local and world positions
// differ and a mix-up of the two shows. Tests either call the tuft's methods directly or let
// frames run for delays, falls and contacts.
class GrassCtrlTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        mats = MakeLevelMaterials();
        field = scene.CreateObject("Field");
        field->transform().SetLocalPosition({2.f, 0.f, 30.f});
        grass = MakeTuftPrefab(
                    scene, field,
                    {mats.grass[0], std::make_shared<const std::vector<MaterialRef>>(mats.hay), 1.f,
                     mats.shade})
                    ->GetComponent<GrassCtrl>();
        hay = grass->hayCtrl;
        bale = grass->dropObj;
        blade = MakeBlade("Knife");
    }
    // Parks the blade at x = -20, away from the tuft, so nothing is cut until a test moves it or
    // calls the trigger itself. Each call also points steer at the newest blade, so a test that
    // makes more blades loses its handle on the first one's steering.
    BoxCollider* MakeBlade(const char* tag) {
        GameObject* o = scene.CreateObject(std::string("Blade") + tag);
        o->SetTag(tag);
        o->transform().SetPosition({-20.f, 0.f, 0.f});
        auto* box = o->AddComponent<BoxCollider>(Vec3(0.3f));
        box->SetIsTrigger(true);
        box->SetMoving(true);
        steer = o->AddComponent<SteerStandIn>();
        return box;
    }
    Rigidbody* Body() { return bale->GetComponent<Rigidbody>(); }

    LevelMaterials mats;
    GameObject* field = nullptr;
    GrassCtrl* grass = nullptr;
    HayCtrl* hay = nullptr;
    GameObject* bale = nullptr;
    BoxCollider* blade = nullptr;
    SteerStandIn* steer = nullptr;
};

TEST_F(GrassCtrlTest, CutScoresReportsAndHidesWithOrWithoutHay) {
    for (const bool canDrop : {true, false}) {
        // The first pass leaves the tuft hidden and its bale detached, so both must come home
        // before the second pass can cut again.
        grass->ResetInfo();
        grass->SetCanDrop(canDrop);
        EventManager::Reset();
        events = {};
        // Listening again after the event reset makes score and cleaned count this pass alone.
        events.Listen();
        const Vec3 where = grass->transform().position();
        grass->OnTriggerEnter(*blade);
        EXPECT_FALSE(grass->gameObject().activeSelf());
        EXPECT_EQ(events.score, 1);
        ASSERT_EQ(events.cleaned.size(), 1u);
        EXPECT_EQ(events.cleaned[0], where);
        EXPECT_EQ(bale->activeSelf(), canDrop);
        // One comparison covers both passes: with hay the parent must be null, without hay it must
        // still be set.
        EXPECT_EQ(bale->parent() == nullptr, canDrop);  // thrown bales stand alone
        EXPECT_EQ(hay->state(), canDrop ? 1 : 0);
    }
}

TEST_F(GrassCtrlTest, OnlyABladeCuts) {
    for (const char* tag : {"Car", "Hay", "Grass", "Untagged"}) {
        grass->OnTriggerEnter(*MakeBlade(tag));
        EXPECT_TRUE(grass->gameObject().activeSelf()) << tag;
    }
    EXPECT_EQ(events.score, 0);
    EXPECT_TRUE(events.cleaned.empty());
    grass->OnTriggerEnter(*blade);
    // The first cut has already hidden the tuft, so this call must add nothing and the score stays
    // 1.
    grass->OnTriggerEnter(*blade);  // a second blade in the same step
    EXPECT_EQ(events.score, 1);
}

TEST_F(GrassCtrlTest, BaleIsThrownUpAndAgainstTheSteering) {
    // The throw is 8 upwards plus -0.01 times the drag: (100, 0, 50) gives -1 in x and -0.5 in z.
    const std::vector<std::pair<Vec3, Vec3>> cases{
        {Vec3(0.f), Vec3(0.f, 8.f, 0.f)},                  // finger up: straight up
        {Vec3(100.f, 0.f, 50.f), Vec3(-1.f, 8.f, -0.5f)},  // 1 % of the drag, backwards
    };
    for (const auto& [drag, velocity] : cases) {
        grass->ResetInfo();
        steer->steer = drag;
        const Vec3 world = bale->transform().position();
        grass->DoDrop(blade->transform());
        EXPECT_EQ(bale->transform().position(), world);  // detached where it was
        EXPECT_FALSE(hay->itCollider->isTrigger());
        // Velocity times mass gives back the impulse, so the expected numbers hold whatever the
        // bale weighs. The second case also needs the first throw's speed to be gone after the
        // reset.
        const Vec3 v = Body()->velocity() * Body()->mass();
        EXPECT_NEAR(v.x, velocity.x, 1e-4f);
        EXPECT_NEAR(v.y, velocity.y, 1e-4f);
        EXPECT_NEAR(v.z, velocity.z, 1e-4f);
        // KillAll returns how many tweens it stopped; it also leaves none running into the next
        // case.
        EXPECT_EQ(scene.tweens().KillAll(bale->transform()), 1);  // the 0.5 s turn
    }
}

TEST_F(GrassCtrlTest, BaleTurnsToARandomHeadingInHalfASecond) {
    grass->DoDrop(blade->transform());
    Seconds(0.5);
    // Zero tweens left means the turn has ended by itself. The y angle is random and goes
    // unchecked; x and z must stay level.
    EXPECT_EQ(scene.tweens().KillAll(bale->transform()), 0);
    const Vec3 e = bale->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0.f, 1e-3f);
    EXPECT_NEAR(e.z, 0.f, 1e-3f);
}

TEST_F(GrassCtrlTest, BaleIsReadyOnlyTwoSecondsAfterTheThrow) {
    EXPECT_EQ(hay->shade, nullptr) << "a bale at home holds no shade object";
    grass->DoDrop(blade->transform());
    // The two waits, 1.95 s and then 0.1 s, straddle the two-second mark, so a delay that is too
    // short or too long fails.
    Seconds(1.95);
    EXPECT_EQ(hay->state(), 1);  // landed or not, not yet free to pick up
    // Before the bale is ready the shade may be missing or merely switched off; both count as no
    // shade.
    EXPECT_TRUE(hay->shade == nullptr || !hay->shade->activeSelf());
    Seconds(0.1);
    EXPECT_EQ(hay->state(), 2);
    EXPECT_NEAR(bale->transform().position().y, 0.f, 0.05f);  // it came down
    ASSERT_NE(hay->shade, nullptr);
    EXPECT_EQ(hay->shade->parent(), bale);
    EXPECT_TRUE(hay->shade->activeSelf()) << "a soft shade under the bale lying there";
    hay->SetState(HayCtrl::kOntoCar);
    EXPECT_FALSE(hay->shade->activeSelf()) << "none while it flies onto the car";
    GameObject* const first = hay->shade;
    grass->ResetInfo();
    EXPECT_TRUE(hay->AtHome());
    grass->DoDrop(blade->transform());
    Seconds(2.05);
    EXPECT_EQ(hay->shade, first) << "the next landing reuses the bale's shade";
    EXPECT_TRUE(first->activeSelf());
}

// Copies what a pickup leaves behind (body off, bale under the car, state 4, collider a trigger)
// and expects one reset to undo all of it.
TEST_F(GrassCtrlTest, ResetGivesBackTheBodyThatThePickupRemoved) {
    grass->DoDrop(blade->transform());
    Seconds(2.1);
    GameObject* car = scene.CreateObject("Car");
    Body()->SetEnabled(false);  // the pickup takes the bale onto the car
    bale->SetParent(car, true);
    hay->SetState(4);
    hay->SetTrigger(true);

    grass->ResetInfo();
    EXPECT_EQ(bale->parent(), &grass->gameObject());
    EXPECT_EQ(hay->state(), 0);
    EXPECT_TRUE(hay->itCollider->isTrigger());
    EXPECT_FALSE(bale->activeSelf());
    // Stops here on failure, because the throw below needs a working body to take its impulse.
    ASSERT_TRUE(Body()->enabled());

    grass->DoDrop(blade->transform());  // the next throw gets its impulse
    EXPECT_NEAR(Body()->velocity().y * Body()->mass(), 8.f, 1e-4f);
    EXPECT_TRUE(hay->IsInvoking(&HayCtrl::ChgStateDelay));
}

// The reset comes ten frames into the delay, and the wait then runs past the moment the old throw
// would have made the bale ready. State 0 shows that the pending change did not outlive the reset.
TEST_F(GrassCtrlTest, ResetWithinTheTwoSecondsKeepsTheBaleHome) {
    grass->DoDrop(blade->transform());
    Frames(10);
    grass->ResetInfo();
    Seconds(2.5);
    EXPECT_EQ(hay->state(), 0);
    EXPECT_EQ(bale->transform().localPosition(), Vec3(0.f));
}

// With the body disabled the throw still sets state 1, but even after 2.5 s the bale does not move
// on to state 2.
TEST_F(GrassCtrlTest, WithoutABodyTheBaleStaysThrown) {
    Body()->SetEnabled(false);
    bale->SetActive(true);
    bale->SetActive(false);
    grass->DoDrop(blade->transform());
    Seconds(2.5);
    EXPECT_EQ(hay->state(), 1);
}

TEST_F(GrassCtrlTest, SaleValueAndColourByGrassLevel) {
    // Only three materials are given, so levels 5 and 10 lie past the end of the list; they take
    // entry 0 and do not wrap round, which would give level 5 entry 1.
    hay->hayLevMaterList =
        std::make_shared<const std::vector<MaterialRef>>(mats.hay.begin(), mats.hay.begin() + 3);
    const std::vector<std::tuple<int, float, int>> cases{
        {1, 1.0f, 0}, {2, 1.2f, 1}, {3, 1.4f, 2}, {5, 1.8f, 0}, {10, 2.8f, 0}};
    for (const auto& [lev, money, entry] : cases) {
        grass->SetColor(lev, mats.grass[1]);
        EXPECT_FLOAT_EQ(hay->saleMoney, money) << lev;
        // Exact equality, unlike the tolerant check above, ties the value to this very order of
        // float operations: level 5 gives 4 * 0.2 + 1 = 1.8.
        EXPECT_EQ(hay->saleMoney, static_cast<float>(lev - 1) * 0.2f + 1.f) << lev;
        EXPECT_EQ(hay->render->sharedMaterial(), (*hay->hayLevMaterList)[entry]) << lev;
        EXPECT_EQ(grass->rendList.front()->sharedMaterial(), mats.grass[1]);
        EXPECT_EQ(grass->GetGrassLev(), lev);
    }
}

TEST_F(GrassCtrlTest, ABladeDrivenThroughThePhysicsCutsTheTuft) {
    // The other tests call OnTriggerEnter or DoDrop by hand; here the contact must come from the
    // physics step, so the layer rules are set first.
    SetLevelLayerRules(scene.physics().layers());
    grass->SetCanDrop(true);
    // Lets the physics run with blade and tuft apart, so the move below begins a new contact.
    Frames(2);
    blade->transform().SetPosition(grass->transform().position());
    Frames(2);
    EXPECT_FALSE(grass->gameObject().activeSelf());
    EXPECT_EQ(events.score, 1);
    EXPECT_EQ(hay->state(), 1);
}

}  // namespace
