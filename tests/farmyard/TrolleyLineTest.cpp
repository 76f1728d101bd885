// The trolley line on the real car and farmyard: loading in the trolley zone,
// the full trolley's departure 1 s later, the sale of its load at one coin a
// bale, the track plan by map, and a map change while the train runs.
#include <gtest/gtest.h>

#include "FarmyardFixture.h"
#include "farmyard/TrolleyMoveCtrl.h"
#include "farmyard/TrolleyPlans.h"
#include "farmyard/TrollyCollectCtrl.h"
#include "level/HayStackLayout.h"
#include "platform/motion/Spline.h"
#include "platform/motion/SplineController.h"

namespace {

using namespace farmyard_scene;

// Every test gets a freshly built yard with four events recorded. The template argument of Record
// is the payload type that Values<T> later reads back; events without a payload show up through
// Names() alone.
class TrolleyLineTest : public FarmyardFixture {
  protected:
    void SetUp() override {
        FarmyardFixture::SetUp();
        BuildYard();
        Record("TrolleyFullEvent");
        Record<float>("MoneyChgEvent");
        Record<int>("ShowBuffViewEvent");
        Record("CloseBuffViewEvent");
    }
    TrolleyMoveCtrl& move() { return *yard.trolley.move; }
    TrollyCollectCtrl& collect() { return *yard.trolley.collect; }
    Vec3 LoadingPoint() const { return yard.trolley.loadingPoint->transform().position(); }
    // Plays the events of a map load in their order. nowStayLevel is written after MapChgEvent, so
    // listeners of the last two events already find the new map number there.
    void NewMap(int map) {
        EventManager::DispatchEvent(MapChgEvent, map);
        PlayerState::nowStayLevel = map;
        EventManager::DispatchEvent(MapSetOverEvent);
        EventManager::DispatchEvent(GrassSetOverEvent);
    }
};

// Without buff 5 the zone only offers that buff and takes no bales. Names() is compared whole, so
// a stray TrolleyFullEvent or MoneyChgEvent would fail the test as well.
TEST_F(TrolleyLineTest, LockedTrolleyZoneOffersTheBoostAndMovesNoBale) {
    LoadCar(5);
    Teleport(LoadingPoint());
    // The car stays in the zone for a while before it leaves, so the unchanged bale counts below
    // don't merely come from looking too early.
    Frames(30);
    Teleport(car_scene::kCarStart);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ShowBuffViewEvent", "CloseBuffViewEvent"}));
    EXPECT_EQ(Values<int>("ShowBuffViewEvent"), std::vector<int>{5});
    EXPECT_EQ(car.touch->GetCollectNum(), 5);
    EXPECT_EQ(collect().GetCollectNum(), 0);
}

// Follows one full trip: 160 bales on the car, 150 moved, departure, sale, return to the start.
// The later checks rely on the event and the time caught when the trolley fills.
TEST_F(TrolleyLineTest, FullTrolleyLeavesOneSecondLaterAndSellsOneCoinABale) {
    // Buff 5 unlocks the trolley. Without it the zone would show the offer and the wait for
    // TrolleyFullEvent would run out.
    PlayerState::SetBuffInfo(5, true);
    PlayerState::SetTrolleySpeedLev(30);  // 11 units a second, to keep the test short
    NewMap(1);                            // the map load puts the head ahead of the trolley
    const auto bales = LoadCar(160);
    Teleport(LoadingPoint());
    // The empty check must come first, because back() on an empty vector is undefined. The 600
    // frames are only an upper limit.
    ASSERT_TRUE(
        FramesUntil([&] { return !Names().empty() && Names().back() == "TrolleyFullEvent"; }, 600));
    const double full = scene.time();
    EXPECT_EQ(collect().GetCollectNum(), 150);
    EXPECT_EQ(car.touch->GetCollectNum(), 10);  // the move stopped with the rest on the car
    EXPECT_FALSE(car.touch->inMoveHay());
    ASSERT_TRUE(FramesUntil([&] { return move().state == TrolleyMoveCtrl::kRunning; }, 120));
    // The departure can only be seen at a frame boundary, so two frames of tolerance are allowed
    // around the one second.
    EXPECT_NEAR(scene.time() - full, 1.0, 2 * Scene::kHeadlessFrame);
    EXPECT_FLOAT_EQ(yard.trolley.trolleyRide->speed(), PlayerState::GetTrolleySpeed());
    EXPECT_FLOAT_EQ(yard.trolley.headRide->speed(), PlayerState::GetTrolleySpeed());
    // Both rides follow the same spline, so their positions can be compared directly: the larger
    // one is further along the track.
    EXPECT_GT(yard.trolley.headRide->position(), yard.trolley.trolleyRide->position());

    ASSERT_TRUE(FramesUntil([&] { return !Values<float>("MoneyChgEvent").empty(); }, 60 * 40));
    // The whole load is paid in one event: 150 bales at one coin each arrive as a single 150, not
    // as 150 events of 1.
    EXPECT_EQ(Values<float>("MoneyChgEvent"), std::vector<float>{150.f});
    EXPECT_EQ(move().state, 0);
    EXPECT_EQ(collect().GetCollectNum(), 0);
    EXPECT_FLOAT_EQ(yard.trolley.trolleyRide->position(), 0.f);
    // Bales leave the car from the top, last loaded first. The index runs from bales[159] down to
    // bales[10]; bales[0] to bales[9] are the ten still on the car and are not checked here.
    for (size_t i = 0; i < 150; ++i) {
        EXPECT_FALSE(bales[159 - i]->activeSelf());
        EXPECT_EQ(bales[159 - i]->GetComponent<HayCtrl>()->state(), 8);
    }
}

// Positions are compared in local space, relative to the trolley's bed, so the expected slots hold
// wherever the trolley stands.
TEST_F(TrolleyLineTest, BalesLandInTheStackSlotsInOrder) {
    PlayerState::SetBuffInfo(5, true);
    const auto bales = LoadCar(2);
    Teleport(LoadingPoint());
    Seconds(1.0);
    const HayStackLayout layout;
    // The top of the car's stack goes first and takes slot 0.
    EXPECT_EQ(bales[1]->transform().localPosition(), layout.SlotOf(0));
    EXPECT_EQ(bales[0]->transform().localPosition(), layout.SlotOf(1));
    EXPECT_EQ(bales[1]->parent(), yard.trolley.bed);
    EXPECT_EQ(bales[0]->GetComponent<HayCtrl>()->state(), 6);
}

// The car's leaving is what starts the one second delay here, since three bales never fill the
// trolley. An empty trolley must ignore it, and 1.5 s is long enough for a wrong departure to
// show.
TEST_F(TrolleyLineTest, LeavingTheZoneSendsTheTrainOffOnlyWithALoad) {
    PlayerState::SetBuffInfo(5, true);
    Teleport(LoadingPoint());
    Teleport(car_scene::kCarStart);  // nothing loaded
    Seconds(1.5);
    EXPECT_EQ(move().state, 0);

    LoadCar(3);
    Teleport(LoadingPoint());
    Seconds(1.0);
    Teleport(car_scene::kCarStart);
    EXPECT_EQ(collect().GetCollectNum(), 3);
    // The two waits bracket the delay: at 0.9 s the train still stands, at 1.1 s it runs.
    Seconds(0.9);
    EXPECT_EQ(move().state, 0);
    Seconds(0.2);
    EXPECT_EQ(move().state, 1);
}

// The train leaves one second after the car, so it has been under way for about two seconds when
// the map changes. The change must stop it, move it to the new plan's start and drop the three
// bales unpaid.
TEST_F(TrolleyLineTest, MapChangeWhileRunningStopsTheTrainAtTheNewStartEmpty) {
    PlayerState::SetBuffInfo(5, true);
    LoadCar(3);
    Teleport(LoadingPoint());
    Seconds(1.0);
    Teleport(car_scene::kCarStart);
    Seconds(3.0);
    // An ASSERT, because the checks after the map change mean nothing unless the train was really
    // running.
    ASSERT_EQ(move().state, 1);
    NewMap(22);
    Frames(1);
    EXPECT_EQ(move().state, 0);
    EXPECT_EQ(collect().GetCollectNum(), 0);
    EXPECT_EQ(LoadingPoint(), Vec3(-10.f, 0.f, 70.f));
    EXPECT_NEAR(glm::length(yard.trolley.trolley->transform().position() - LoadingPoint()), 0.f,
                1e-3f);
    // Gives an interrupted trip time to show itself: no sale may follow from the load that was
    // dropped.
    Seconds(3.0);
    EXPECT_TRUE(Values<float>("MoneyChgEvent").empty());
}

// One map and what it must select: the index of the track plan, the loading point's position and
// the place of headRide on the track. The head value is on the same scale as position(), where the
// trolley itself starts at 0.
struct PlanCase {
    int map;
    int plan;
    Vec3 start;
    float head;
};

// Inherits the yard, the recorders and NewMap. The TEST_F cases of the base class are not run
// again, since they belong to that suite's name.
class TrolleyPlanTest : public TrolleyLineTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(TrolleyPlanTest, MapPicksItsTrackStartAndHead) {
    const PlanCase c = GetParam();
    NewMap(c.map);
    EXPECT_EQ(move().nowUsePlan(), c.plan);
    // Goes through the rails of every plan, so the chosen one must be visible and all the others
    // hidden, including those of the plan used before.
    for (int p = 0; p < TrolleyPlans::kPlanCount; ++p)
        EXPECT_EQ(yard.trolley.rails[p]->activeSelf(), p == c.plan) << "rails " << p;
    EXPECT_EQ(LoadingPoint(), c.start);
    EXPECT_FLOAT_EQ(yard.trolley.headRide->initialPosition(), c.head);
    EXPECT_FLOAT_EQ(yard.trolley.headRide->position(), c.head);
    EXPECT_EQ(yard.trolley.trolleyRide->spline(), yard.trolley.tracks[c.plan]);
    EXPECT_EQ(yard.trolley.headRide->spline(), yard.trolley.tracks[c.plan]);
}

// Plans 0 to 6 each appear at least once, and plan 0 for three maps. The map number forms the
// test's name, so a map may be listed only once.
INSTANTIATE_TEST_SUITE_P(, TrolleyPlanTest,
                         ::testing::Values(PlanCase{25, 5, {23.f, 0.f, 70.f}, 0.03f},
                                           PlanCase{3, 0, {0.f, 0.f, 50.f}, 0.036f},
                                           PlanCase{29, 0, {0.f, 0.f, 50.f}, 0.036f},
                                           PlanCase{8, 1, {0.f, 0.f, 60.f}, 0.08f},
                                           PlanCase{21, 2, {0.f, 0.f, 75.f}, 0.053f},
                                           PlanCase{28, 3, {-10.f, 0.f, 70.f}, 0.066f},
                                           PlanCase{6, 4, {0.f, 0.f, 70.f}, 0.021f},
                                           PlanCase{26, 6, {0.f, 0.f, 75.f}, 0.032f},
                                           PlanCase{20, 0, {0.f, 0.f, 50.f}, 0.036f}),
                         [](const auto& info) { return "Map" + std::to_string(info.param.map); });

}  // namespace
