// The trolley's loading zone on the real farm after a map of another track plan:
// the car parked on the pad the player sees loads the trolley, and the spot of the
// last plan's pad no longer does.
#include <gtest/gtest.h>

#include "car/BuildingTouchCtrl.h"
#include "farmyard/TrolleyPlans.h"
#include "farmyard/TrollyCollectCtrl.h"
#include "level/HayCtrl.h"
#include "level/LevelMapCtrl.h"
#include "render/FarmFixture.h"

namespace {

void LoadCar(FarmParts& f, int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* bale = f.scene->CreateObject("Bale", f.farm.car.loadBed);
        bale->AddComponent<HayCtrl>()->SetState(HayCtrl::kOnCar);
        f.farm.car.touch->AddSaleHay(bale);
    }
}

}  // namespace

TEST(TrolleyZone, LoadsWhereItsPadStandsAfterAMapOfAnotherPlan) {
    FarmFixture f;
    f.Frames(120);  // map 1: plan 0
    f.farm.map->GetMapInfo(6);
    f.Frames(30);
    PlayerState::SetBuffInfo(PlayerState::kTrolleyUnlock, true);
    const Vec3 pad = f.farm.yard.trolley.loadingPoint->transform().position();
    ASSERT_EQ(pad, TrolleyPlans::ForMap(6).startPos);
    ASSERT_NE(pad, TrolleyPlans::ForMap(1).startPos);

    LoadCar(f, 5);
    f.farm.car.root->transform().SetPosition(TrolleyPlans::ForMap(1).startPos);
    f.Frames(60);
    EXPECT_EQ(f.farm.yard.trolley.collect->GetCollectNum(), 0) << "the old plan's spot is bare";
    f.farm.car.root->transform().SetPosition(pad);
    f.Frames(60);
    EXPECT_EQ(f.farm.yard.trolley.collect->GetCollectNum(), 5) << "the pad the player sees loads";
    EXPECT_EQ(f.farm.car.touch->GetCollectNum(), 0);
}
