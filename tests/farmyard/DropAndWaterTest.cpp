// Buff pickups on the map (the wait, the ten seconds, audit mode, a purchase)
// and the flowing water, on the real scene.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/GameEvents.h"
#include "core/HttpCtrl.h"
#include "core/ServiceBinder.h"
#include "core/StateData.h"
#include "level/DropBuffCtrl.h"
#include "level/DropCtrl.h"
#include "level/WaterCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CarSceneValues.h"
#include "scene/FarmyardPrefab.h"

namespace {

using namespace farmyard_scene;

class DropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services.emplace(ServiceBindings{.log = &scene.log(), .random = &scene.random()});
        drop = MakeBuffPickupsPrefab(scene, nullptr);
        SetFarmyardLayerRules(scene.physics().layers());
        EventManager::AddEvent<int>(
            "ShowBuffViewEvent", this, "show",
            std::function<void(int)>([this](int t) { shown.push_back(t); }));
        EventManager::AddEvent<>("CloseBuffViewEvent", this, "close",
                                 std::function<void()>([this] { ++closed; }));
        scene.Step(Scene::kHeadlessFrame);
    }
    // The bindings point into the scene, which is declared after them and so destroyed first.
    // Releasing them here keeps them from outliving what they point to.
    void TearDown() override { services.reset(); }
    std::optional<ServiceBinder> services;
    // Runs whole frames, so it may end up to a frame late. The small tolerance stops rounding in
    // the summed time from adding an extra frame.
    void Seconds(double s) {
        const double end = scene.time() + s;
        while (scene.time() + 1e-9 < end) scene.Step(Scene::kHeadlessFrame);
    }
    void Cut(const Vec3& at = {4.f, 0.3f, 40.f}) {
        EventManager::DispatchEvent(GrassCleanEvent, at);
    }
    // Counts the pickups' own active flags, so a result above 1 would reveal two shown at once.
    int ShownPickups() const {
        int n = 0;
        for (GameObject* p : drop->dropObjList) n += p->activeSelf();
        return n;
    }

    Scene scene{5};
    DropCtrl* drop = nullptr;
    std::vector<int> shown;
    int closed = 0;
};

TEST_F(DropTest, WithoutConfigurationAPickupComesAfterThirtySecondsAndStaysTen) {
    Seconds(29.9);
    Cut();
    EXPECT_EQ(ShownPickups(), 0);
    Seconds(0.2);
    EXPECT_EQ(drop->state(), 1);
    Cut({4.f, 0.3f, 40.f});
    EXPECT_EQ(ShownPickups(), 1);
    // The pickup takes x and z from the cut but lies on the ground, so the cut's height of 0.3
    // becomes 0.
    EXPECT_EQ(drop->transform().position(), Vec3(4.f, 0.f, 40.f));
    Cut({-4.f, 0.3f, 30.f});  // one at a time
    EXPECT_EQ(drop->transform().position(), Vec3(4.f, 0.f, 40.f));
    Seconds(9.9);
    EXPECT_EQ(ShownPickups(), 1);
    Seconds(0.2);
    EXPECT_EQ(ShownPickups(), 0);
    EXPECT_EQ(closed, 1);
    // The new wait runs from the moment the pickup vanished, about 0.1 s before this point: 29.8
    // more makes 29.9, still too early, and the next 0.3 passes thirty.
    Seconds(29.8);
    EXPECT_EQ(drop->state(), 0);
    Seconds(0.3);
    EXPECT_EQ(drop->state(), 1);
}

TEST_F(DropTest, ConfiguredWaitIsRoundedDownToWholeSeconds) {
    HttpCtrl::TakeJsonBody(R"({"dropBuffDelayTime": 45500})");
    // No frame runs after the body arrives, so the new wait must be visible at once: 45500 ms
    // gives 45 s.
    EXPECT_EQ(drop->waitTime(), 45);
}

TEST_F(DropTest, InAuditModeItGetsReadyButNeverShows) {
    HttpCtrl::TakeJsonBody(R"({"inAudit": true})");
    // Just past the default wait of 30 s, so only audit mode can be what keeps the pickup hidden.
    Seconds(31);
    Cut();
    EXPECT_EQ(drop->state(), 1);
    EXPECT_EQ(ShownPickups(), 0);
}

TEST_F(DropTest, AnyPurchaseRemovesThePickupAndRestartsTheWait) {
    Seconds(20);
    EventManager::DispatchEvent(BuyBuffEvent, 5);  // bought at the farmyard, none shown
    EXPECT_EQ(closed, 1);
    // Without a restart the pickup would be ready 10 s after the purchase; here it is still
    // waiting after 29.9 s.
    Seconds(29.9);
    EXPECT_EQ(drop->state(), 0);
    Seconds(0.2);
    Cut();
    ASSERT_EQ(ShownPickups(), 1);
    EventManager::DispatchEvent(BuyBuffEvent, 2);
    EXPECT_EQ(ShownPickups(), 0);
    EXPECT_EQ(drop->state(), 0);
}

TEST_F(DropTest, CarOnThePickupOpensItsOfferAndLeavingClosesIt) {
    Seconds(30.1);
    Cut();
    ASSERT_EQ(ShownPickups(), 1);
    const int type = drop->dropObjList[drop->nowShowType()]->GetComponent<DropBuffCtrl>()->type;
    GameObject* car = scene.CreateObject("CarZone");
    car->SetTag("Car");
    auto* box = car->AddComponent<BoxCollider>(car_scene::kZoneTriggerHalf);
    box->SetIsTrigger(true);
    box->SetLayer(car_scene::kCarLayer);
    box->SetMoving(true);
    car->transform().SetPosition(drop->transform().position());
    // Time must pass at both places so that physics sees the car's box on the pickup and then away
    // from it. Only about 0.2 s go by in all, so the close event comes from leaving and not from
    // the ten seconds running out.
    Seconds(0.1);
    car->transform().SetPosition({0.f, 0.f, 10.f});
    Seconds(0.1);
    EXPECT_EQ(shown, std::vector<int>{type});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ShownPickups(), 1);  // stays until its time is up
}

TEST(WaterTest, TwoSurfacesFlowOneWidthEveryEightSecondsOnTheirOwnMaterials) {
    Scene scene;
    WaterCtrl* a = MakeWaterPrefab(scene, nullptr, kWaterPos, kWaterSize);
    WaterCtrl* b = MakeWaterPrefab(scene, nullptr, kWaterPos + Vec3(0.f, 0.f, 20.f), kWaterSize);
    const auto offset = [](WaterCtrl* w) {
        return w->waterRend->drawMaterial()->GetTextureOffset("_BaseMap");
    };
    const double perStep = Scene::kFixedStep;
    // Rounding the step count, rather than cutting it off, avoids losing a step when the division
    // lands just under a whole number. Four of the eight seconds give half a width, -0.5.
    for (int i = 0; i < static_cast<int>(std::lround(4.0 / perStep)); ++i) scene.Step(perStep);
    EXPECT_NEAR(offset(a).x, -0.5f, 1e-3f);
    b->gameObject().SetActive(false);
    for (int i = 0; i < static_cast<int>(std::lround(4.0 / perStep)); ++i) scene.Step(perStep);
    // After the full eight seconds the offset may read -1 or have wrapped to 0; adding 1 and
    // taking the remainder turns both into 0.
    EXPECT_NEAR(std::fmod(offset(a).x + 1.f, 1.f), 0.f, 1e-3f);
    EXPECT_NEAR(offset(b).x, -0.5f, 1e-3f);  // stood still while hidden
    // With one material between them, the moving surface would drag the hidden one along. The
    // shared material must also stay apart, or scrolling would change it for its other users.
    EXPECT_NE(a->waterRend->drawMaterial(), b->waterRend->drawMaterial());
    EXPECT_NE(a->waterRend->drawMaterial(), a->waterRend->sharedMaterial());
}

}  // namespace
