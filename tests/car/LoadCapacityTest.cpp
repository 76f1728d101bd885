// The car's load list, the HUD load bar and the pickup reach: filling the last
// place, the bar against a new capacity and the load boost, the map change.
#include <gtest/gtest.h>

#include "CarTestFixture.h"
#include "car/BuildingTouchCtrl.h"
#include "car/CollectRecCtrl.h"
#include "car/HayCapacityCtrl.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace {

// The touch zone holds the load and the bar draws it. Neither is given a pointer to the other
// here, so what the bar shows reaches it through events.
class LoadCapacityTest : public CarTestFixture {
  protected:
    // The base set-up comes first because it binds the progress store. The bar's parts are
    // assigned before the first frame, when it draws itself.
    void SetUp() override {
        CarTestFixture::SetUp();
        touch = scene.CreateObject("Zone")->AddComponent<BuildingTouchCtrl>();
        GameObject* bar = scene.CreateObject("CapBar");
        cap = bar->AddComponent<HayCapacityCtrl>();
        cap->proImg = bar->AddComponent<UiImage>();
        // A value other than 0, so that the reset on the first frame can be seen.
        cap->proImg->SetFillAmount(0.7f);
        cap->capText = scene.CreateObject("CapText", bar)->AddComponent<UiLabel>();
        Record<int>("CapChgEvent");
        Record<std::string>("ShowTipsEvent");
        Frames(1);
    }
    // Adds n bales to those already held, so calls accumulate. Plain objects are enough, as the
    // zone only has to count them.
    void Load(int n) {
        for (int i = 0; i < n; ++i) touch->AddSaleHay(scene.CreateObject("Bale"));
    }
    BuildingTouchCtrl* touch = nullptr;
    HayCapacityCtrl* cap = nullptr;
};

TEST_F(LoadCapacityTest, TheBaleThatFillsTheLastPlaceShowsTheTipOnce) {
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 0.f);  // set to 0 when the HUD first shows
    Load(199);
    EXPECT_FALSE(touch->GetIsHayFull());
    EXPECT_EQ(Count("ShowTipsEvent"), 0u);
    Load(1);
    EXPECT_TRUE(touch->GetIsHayFull());
    // One event for each bale, carrying the new total and not the amount added.
    EXPECT_EQ(Count("CapChgEvent"), 200u);
    EXPECT_EQ(Last<int>("CapChgEvent"), 200);
    ASSERT_EQ(Count("ShowTipsEvent"), 1u);
    EXPECT_EQ(Last<std::string>("ShowTipsEvent"), "已经装满");
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 1.f);
}

// The same load is drawn against three capacities: 100/200 is 0.5, 100/320 is 0.3125, and under
// the boost the fill is almost 0.
TEST_F(LoadCapacityTest, BarRedrawsAgainstANewCapacityAndTheLoadBoost) {
    EXPECT_EQ(cap->capText->text(), "0/200");
    Load(100);
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 0.5f);
    EXPECT_EQ(cap->capText->text(), "100/200");
    // The level is stored before the event goes out, because the event carries only the key and
    // the bar has to look up the new capacity.
    PlayerState::SetCarCapLev(1);  // 320 bales
    EventManager::DispatchEvent(UpLevelEvent, std::string("carCapLev"));
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 100.f / 320.f);
    EXPECT_EQ(cap->capText->text(), "100/320");
    PlayerState::SetBuffInfo(2, true);
    EventManager::DispatchEvent(BuyBuffEvent, 2);
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 100.f / 999999999.f);
    EXPECT_EQ(cap->capText->text(), "100/∞");  // not the boost's 999999999
    // Now 400 bales, more than the 320 that fit without the boost.
    Load(300);
    EXPECT_FALSE(touch->GetIsHayFull());
    // Ending the boost takes no bales away: the fill becomes 400/320 = 1.25, and a load above
    // capacity must count as full, not just one equal to it.
    PlayerState::SetBuffInfo(2, false);
    EventManager::DispatchEvent(BuffOverEvent, 2);
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 400.f / 320.f);  // kept as given; drawn full
    EXPECT_EQ(cap->capText->text(), "400/320");
    EXPECT_TRUE(touch->GetIsHayFull());
}

TEST_F(LoadCapacityTest, MapChangeEmptiesTheLoadAndTheBar) {
    Load(12);
    EventManager::DispatchEvent(MapChgEvent, 3);
    EXPECT_EQ(touch->GetCollectNum(), 0);
    EXPECT_FLOAT_EQ(cap->proImg->fillAmount(), 0.f);
    // The bar keeps its own count, which has to be cleared along with the zone's list.
    EXPECT_EQ(cap->nowCap(), 0);
}

// Only type 3 changes the reach. The steps build on each other: buying type 2 leaves 2.4, and the
// end of type 4 must not cancel the 20 that is still running.
TEST_F(LoadCapacityTest, PickupBoostWidensTheReachUntilItEnds) {
    GameObject* car = scene.CreateObject("Car");
    auto* rec = car->AddComponent<CollectRecCtrl>();
    rec->collectCol = scene.CreateObject("Pickup", car)->AddComponent<SphereCollider>(2.4f);
    Frames(1);
    const struct {
        const char* event;
        int type;
        float radius;
    } steps[] = {{"BuyBuffEvent", 2, 2.4f},
                 {"BuyBuffEvent", 3, 20.f},
                 {"BuffOverEvent", 4, 20.f},
                 {"BuffOverEvent", 3, 2.4f}};
    for (const auto& s : steps) {
        EventManager::DispatchEvent(s.event, s.type);
        EXPECT_FLOAT_EQ(rec->collectCol->radius(), s.radius) << s.event << " " << s.type;
    }
}

}  // namespace
