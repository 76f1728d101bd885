// The sale zone on the real car and farmyard: bales leave about one a frame,
// each is paid when it lands, the double-sale flag lasts one visit, and the
// parking zones send their events in order.
#include <gtest/gtest.h>

#include <numeric>

#include "FarmyardFixture.h"
#include "car/MoveCtrl.h"
#include "farmyard/SaleHayCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleBurst.h"
#include "scene/LevelSceneValues.h"

namespace {

using namespace farmyard_scene;

class SaleZoneTest : public FarmyardFixture {
  protected:
    void SetUp() override {
        FarmyardFixture::SetUp();
        BuildYard();
        Record<float>("MoneyChgEvent");
        Record<int>("CapChgEvent");
    }
    float Paid() const {
        const auto pays = Values<float>("MoneyChgEvent");
        return std::accumulate(pays.begin(), pays.end(), 0.f);
    }
};

TEST_F(SaleZoneTest, TenBalesOfLevelOnePayTenCoinsInTenPayments) {
    const auto bales = LoadCar(10);
    Teleport(kSaleZone.position);
    Seconds(2.0);
    Teleport(car_scene::kCarStart);
    EXPECT_EQ(Values<float>("MoneyChgEvent"), std::vector<float>(10, 1.f));
    EXPECT_EQ(car.touch->GetCollectNum(), 0);
    EXPECT_EQ(Values<int>("CapChgEvent").back(), 0);
    for (GameObject* b : bales) {
        EXPECT_FALSE(b->activeSelf());
        EXPECT_EQ(b->GetComponent<HayCtrl>()->state(), 8);
        EXPECT_EQ(b->parent(), yard.salePoint.root);
    }
}

TEST_F(SaleZoneTest, LeavingAfterFourKeepsSixOnTheCarAndPaysTheFourInFlight) {
    LoadCar(10);
    Teleport(kSaleZone.position);
    ASSERT_TRUE(FramesUntil([&] { return car.touch->GetCollectNum() <= 6; }, 120));
    ASSERT_EQ(car.touch->GetCollectNum(), 6);
    car.root->transform().SetPosition(car_scene::kCarStart);
    Seconds(2.0);
    EXPECT_EQ(car.touch->GetCollectNum(), 6);
    EXPECT_FALSE(car.touch->inSale());
    EXPECT_EQ(Values<float>("MoneyChgEvent"), std::vector<float>(4, 1.f));
}

TEST_F(SaleZoneTest, PriceComesFromTheBaleAndEmptyEntryDoesNothing) {
    Teleport(kSaleZone.position);
    Frames(10);
    EXPECT_FALSE(car.touch->inSale());
    LoadCar(3, 1.4f);  // bales that reach a car standing in the zone are sold
    Seconds(2.0);
    EXPECT_EQ(Values<float>("MoneyChgEvent"), std::vector<float>(3, 1.4f));
}

TEST_F(SaleZoneTest, DoubleSalePaysTwiceUntilOnePauseAfterTheLoadRanEmpty) {
    // A payer that records the flag as it was when the bale landed.
    std::vector<std::pair<float, bool>> landings;
    EventManager::AddEvent<float>("MoneyChgEvent", this, "flag",
                                  std::function<void(float)>([&](float v) {
                                      landings.emplace_back(v, PlayerState::doubleSaleBuff);
                                  }));
    PlayerState::doubleSaleBuff = true;
    LoadCar(20);
    Teleport(kSaleZone.position);
    ASSERT_TRUE(FramesUntil([&] { return car.touch->GetCollectNum() == 0; }, 240));
    EXPECT_TRUE(PlayerState::doubleSaleBuff);  // the last bale has just left
    const double emptied = scene.time();
    ASSERT_TRUE(FramesUntil([&] { return !PlayerState::doubleSaleBuff; }, 10));
    EXPECT_LE(scene.time() - emptied, 0.025 + 2 * Scene::kHeadlessFrame);
    EXPECT_TRUE(scene.log().Contains("------<1--out-----"));
    Seconds(1.0);
    ASSERT_EQ(landings.size(), 20u);
    int doubled = 0;
    for (const auto& [paid, flag] : landings) {
        EXPECT_FLOAT_EQ(paid, flag ? 2.f : 1.f);
        doubled += flag;
    }
    EXPECT_GT(doubled, 0);
    EXPECT_LT(doubled, 20);  // the last flights land after the flag was cleared
}

TEST_F(SaleZoneTest, LeavingTheZoneClearsTheDoubleSaleFlag) {
    PlayerState::doubleSaleBuff = true;
    LoadCar(30);
    Teleport(kSaleZone.position);
    Teleport(car_scene::kCarStart);
    EXPECT_FALSE(PlayerState::doubleSaleBuff);
    EXPECT_GT(car.touch->GetCollectNum(), 0);
}

TEST_F(SaleZoneTest, SalePointPlaysItsBurstWhenABaleArrives) {
    ParticleBurst* fx = yard.salePoint.saleHay->showClip;
    EXPECT_FALSE(fx->gameObject().activeSelf());
    GameObject* bale = scene.CreateObject("Flying");
    bale->SetTag("Hay");
    auto* box = bale->AddComponent<BoxCollider>(Vec3(0.25f));
    box->SetIsTrigger(true);
    box->SetLayer(level_scene::kHayLayer);
    box->SetMoving(true);
    bale->transform().SetPosition(kSaleLanding);
    Frames(3);
    EXPECT_TRUE(fx->gameObject().activeSelf());
    EXPECT_TRUE(fx->isPlaying());
}

struct ParkCase {
    const char* name;
    Zone zone;
    std::vector<std::string> events;
};

class ParkZoneTest : public FarmyardFixture, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(ParkZoneTest, EnteringSendsTheZonesEventsInOrder) {
    BuildYard();
    for (const char* e : {"UpSkillLevelShowEvent", "ShopShowEvent", "MapShowEvent"}) Record(e);
    Record<Vec3>("BuildingTouchMoveEvent");
    if (GetParam().zone.tag == std::string("Map")) {
        // (the car's own parking turns the camera too; only the map zone sends it itself)
        Record<bool>("MoveStateEvent");
        Record<bool>("CameraChgEvent");
    }
    Teleport(GetParam().zone.position);
    EXPECT_EQ(Names(), GetParam().events);
}

// A zone entered while another view holds the car opens its own view only once that
// one has closed, and only if the car is still in the zone.
TEST_P(ParkZoneTest, AViewOpenElsewhereMakesTheZoneWaitWhileTheCarStaysInIt) {
    BuildYard();
    bool otherViewOpen = true;
    car.move->holds.Add("other", [&otherViewOpen] { return otherViewOpen; });
    car.touch->holds = &car.move->holds;
    const std::string shows = GetParam().events.back();
    Record(shows);

    Teleport(GetParam().zone.position);
    Frames(10);
    EXPECT_TRUE(Names().empty()) << "opened over the other view";
    otherViewOpen = false;
    Frames(2);
    EXPECT_EQ(Names(), std::vector<std::string>{shows});
    Seconds(1.0);  // the parking, if any, is over

    events.clear();
    Teleport(car_scene::kCarStart);
    otherViewOpen = true;
    Teleport(GetParam().zone.position);
    Teleport(car_scene::kCarStart);  // left before the other view closed
    otherViewOpen = false;
    Frames(10);
    EXPECT_TRUE(Names().empty()) << "opened after the car had left";
}

INSTANTIATE_TEST_SUITE_P(
    , ParkZoneTest,
    ::testing::Values(
        ParkCase{"UpLevel", kUpLevelZone, {"BuildingTouchMoveEvent", "UpSkillLevelShowEvent"}},
        ParkCase{"Shop", kShopZone, {"BuildingTouchMoveEvent", "ShopShowEvent"}},
        ParkCase{"Map", kMapZone, {"MoveStateEvent", "CameraChgEvent", "MapShowEvent"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaleZoneTest, UpgradeAndShopZonesParkTheCarInFrontOfTheirBuilding) {
    Record<Vec3>("BuildingTouchMoveEvent");
    Teleport(kUpLevelZone.position);
    Seconds(2.0);
    const Vec3 barn = car.root->transform().position();
    Teleport(kShopZone.position);
    Seconds(2.0);
    const Vec3 shop = car.root->transform().position();
    EXPECT_EQ(Values<Vec3>("BuildingTouchMoveEvent"),
              (std::vector<Vec3>{{5.f, 0.f, 18.f}, {5.f, 0.f, 12.f}}));
    EXPECT_NEAR(glm::length(barn - Vec3(5.f, 0.f, 18.f)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(shop - Vec3(5.f, 0.f, 12.f)), 0.f, 1e-3f);
}

}  // namespace
