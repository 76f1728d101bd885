// The pickup on the real car: which bales are taken, where they land on the
// load bed and how long the jump takes, the full load, and bales that become
// ready inside the sphere.
#include <gtest/gtest.h>

#include <vector>

#include "CarTestFixture.h"
#include "car/BuildingTouchCtrl.h"
#include "car/CollectCtrl.h"
#include "level/HayCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "scene/CarPrefab.h"
#include "scene/LevelSceneValues.h"

namespace {

class CollectTest : public CarTestFixture {
  protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        car = MakeCarPrefab(scene, nullptr, {.position = Vec3(0.f)});
        Record<std::string>("ShowTipsEvent");
        Record<Vec3>("HayLandEvent");
        Frames(1);
    }
    // A bale lying free on the field in `state`.
    HayCtrl* Bale(const Vec3& at, int state) {
        GameObject* o = scene.CreateObject("Bale");
        o->SetTag("Hay");
        o->transform().SetPosition(at);
        auto* hay = o->AddComponent<HayCtrl>();
        hay->itCollider = o->AddComponent<BoxCollider>(Vec3(0.25f));
        hay->itCollider->SetLayer(level_scene::kHayLayer);
        o->AddComponent<Rigidbody>();
        hay->SetState(state);
        return hay;
    }
    // Fills the load with stand-ins so that the next bale gets index n.
    void Preload(int n) {
        for (int i = 0; i < n; ++i) car.touch->AddSaleHay(scene.CreateObject("Held"));
    }
    CarParts car;
};

TEST_F(CollectTest, SeventhBaleJumpsToTheSecondLayerIn053Seconds) {
    Preload(6);
    HayCtrl* hay = Bale({1.5f, 0.25f, 0.f}, 2);
    Frames(2);  // the first physics step
    ASSERT_EQ(hay->state(), 3);
    const double picked = scene.time();
    EXPECT_EQ(hay->gameObject().parent(), car.loadBed);
    EXPECT_TRUE(hay->itCollider->isTrigger());
    EXPECT_FALSE(hay->gameObject().GetComponent<Rigidbody>()->enabled());
    EXPECT_EQ(car.touch->GetCollectNum(), 7);
    EXPECT_EQ(car.touch->collectList().back(), &hay->gameObject());
    while (hay->state() == 3 && scene.time() < picked + 2.0) Frames(1);
    EXPECT_EQ(hay->state(), 4);
    EXPECT_NEAR(scene.time() - picked, 0.53, Scene::kHeadlessFrame + 1e-6);
    const Vec3 slot = hay->transform().localPosition();
    EXPECT_NEAR(glm::length(slot - Vec3(0.3f, 0.3f, -0.3f)), 0.f, 1e-5f);
    ASSERT_EQ(Count("HayLandEvent"), 1u) << "one puff where it lands on the stack";
    EXPECT_NEAR(glm::length(Last<Vec3>("HayLandEvent") - hay->transform().position()), 0.f, 1e-4f);
}

TEST_F(CollectTest, OnlyReadyFreeBalesAreTaken) {
    HayCtrl* flying = Bale({1.f, 0.25f, 0.5f}, 1);
    HayCtrl* held = Bale({-1.f, 0.25f, 0.5f}, 2);
    held->gameObject().SetParent(scene.CreateObject("Trolley"), true);
    HayCtrl* far = Bale({4.f, 0.25f, 0.f}, 2);  // out of the 2.4 reach
    Frames(10);
    EXPECT_EQ(flying->state(), 1);
    EXPECT_EQ(held->state(), 2);
    EXPECT_EQ(far->state(), 2);
    EXPECT_EQ(car.touch->GetCollectNum(), 0);
    EventManager::DispatchEvent(BuyBuffEvent, 3);  // the reach grows to 20
    Frames(2);
    EXPECT_EQ(far->state(), 3);
}

TEST_F(CollectTest, TheBaleThatFillsTheLoadIsTakenAndTheNextStays) {
    Preload(199);
    HayCtrl* first = Bale({1.f, 0.25f, 0.f}, 2);
    HayCtrl* second = Bale({-1.f, 0.25f, 0.f}, 2);
    Frames(10);
    EXPECT_EQ(car.touch->GetCollectNum(), 200);
    EXPECT_EQ(Count("ShowTipsEvent"), 1u);
    const int taken = (first->state() >= 3) + (second->state() >= 3);
    EXPECT_EQ(taken, 1);
    HayCtrl* left = first->state() == 2 ? first : second;
    EXPECT_EQ(left->gameObject().parent(), nullptr);
    // Room again: the waiting bale is taken on a later step while it stays inside.
    car.touch->CleanCollect(0);
    Frames(2);
    EXPECT_EQ(left->state(), 3);
}

TEST_F(CollectTest, BaleThatBecomesReadyInsideTheSphereIsTakenWithoutTheCarMoving) {
    HayCtrl* hay = Bale({1.f, 0.25f, 1.f}, 1);
    hay->DoStateChg(2.f);
    Seconds(1.9);
    EXPECT_EQ(hay->state(), 1);
    Seconds(0.2);
    EXPECT_GE(hay->state(), 3);
    EXPECT_EQ(car.touch->GetCollectNum(), 1);
    EXPECT_EQ(car.root->transform().position(), Vec3(0.f));
}

TEST_F(CollectTest, CarriedBalesLeaveThePhysicsUntilTheyLeaveTheCar) {
    std::vector<HayCtrl*> bales;
    for (int i = 0; i < 5; ++i) bales.push_back(Bale({1.f, 0.25f, -1.f + 0.5f * i}, 2));
    Frames(2);
    for (HayCtrl* hay : bales) {
        ASSERT_EQ(hay->state(), 3);
        EXPECT_EQ(hay->itCollider->mode(), ColliderMode::Off) << "no physics while carried";
    }
    const size_t moving = scene.physics().movingCount();
    Seconds(1.0);  // landed in their slots, the car still
    EXPECT_EQ(bales[0]->state(), 4);
    EXPECT_EQ(scene.physics().movingCount(), moving);
    // Off the car (to the sale point or the trolley) a tween carries it: a moving trigger.
    bales[0]->gameObject().SetParent(nullptr, true);
    bales[0]->LeaveCar();
    Frames(2);
    EXPECT_TRUE(bales[0]->itCollider->isMoving());
    EXPECT_TRUE(bales[0]->itCollider->isTrigger());
    // Home again, it is its tuft's bale as before it was ever carried.
    bales[1]->ResetInfo();
    EXPECT_TRUE(bales[1]->itCollider->enabled());
    EXPECT_FALSE(bales[1]->itCollider->movingRequested());
    bales[0]->ResetInfo();
    EXPECT_FALSE(bales[0]->itCollider->movingRequested());
}

}  // namespace
