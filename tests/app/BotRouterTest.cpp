#include <gtest/gtest.h>

#include "app/BotFixture.h"
#include "app/bot/BotRouter.h"
#include "scene/CarSceneValues.h"
#include "scene/FarmyardSceneValues.h"
#include "scene/LevelSceneValues.h"

namespace {

using farmyard_scene::Zone;

// Whether the car's zone trigger, standing at p, overlaps a zone.
bool Touches(const Vec3& p, const Zone& z) {
    const Vec3 h = car_scene::kZoneTriggerHalf;
    return std::abs(p.x - z.position.x) < h.x + z.half.x &&
           std::abs(p.z - z.position.z) < h.z + z.half.z;
}

// Where a walk crosses the row-0 fence (z 22) it must pass a gate's gap with
// the car's radius to spare.
bool ThroughAGate(const Vec3& a, const Vec3& b, const BotNavigator& nav) {
    const float edge = nav.FieldEdgeZ();
    if ((a.z - edge) * (b.z - edge) > 0.f) return true;
    for (const BotDoor& d : nav.doors()) {
        const float gateX = nav.cells()[d.cell].centre.x;
        const float room = 0.5f * level_scene::kGateWidth - car_scene::kControllerRadius;
        if (std::abs(a.x - gateX) <= room + 1e-3f) return true;
    }
    return false;
}

struct RouteCase {
    const char* what;
    int width;
    std::vector<int32_t> cells;
    Vec3 fieldGoal;
};

const RouteCase kRoutes[] = {
    // 11 wide like map 1: gates at x -12, -4 and 4; the one at -4 is on the lane.
    {"gates on the lane", 11, std::vector<int32_t>(33, 1), {28.f, 0.f, 42.f}},
    // Row 0 of map 18: its only gates stand at x -16 and 8, either side of the
    // map house's and the upgrade barn's zones.
    {"far gates only",
     14,
     {1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {-40.f, 0.f, 34.f}},
};

TEST(BotRouterTest, FromTheFarmyardToTheFieldAndBackToTheSaleZoneMeetingNoOtherZone) {
    for (const RouteCase& c : kRoutes) {
        BotFixture f;
        f.Layout(c.width, c.cells);
        BotNavigator nav(f.map());
        nav.Refresh();
        BotRouter router(nav);
        const Vec3 sale = farmyard_scene::kSaleZone.position;
        const auto next = [&](const Vec3& goal) {
            return [&router, goal](const Vec3& p) { return router.Next(p, goal); };
        };
        auto walk = WalkPoint(car_scene::kCarStart, c.fieldGoal, next(c.fieldGoal));
        const auto back = WalkPoint(walk.back(), sale, next(sale));
        walk.insert(walk.end(), back.begin(), back.end());
        EXPECT_LT(glm::length(Vec2(walk.back().x - sale.x, walk.back().z - sale.z)), 0.31f)
            << c.what;
        for (size_t i = 1; i < walk.size(); ++i) {
            const Vec3& p = walk[i];
            ASSERT_FALSE(Touches(p, farmyard_scene::kUpLevelZone))
                << c.what << " " << p.x << "," << p.z;
            ASSERT_FALSE(Touches(p, farmyard_scene::kMapZone))
                << c.what << " " << p.x << "," << p.z;
            ASSERT_FALSE(Touches(p, farmyard_scene::kShopZone))
                << c.what << " " << p.x << "," << p.z;
            ASSERT_TRUE(ThroughAGate(walk[i - 1], p, nav)) << c.what << " " << p.x << "," << p.z;
        }
    }
}

TEST(BotRouterTest, OutOfANotchOfRowZeroDownwardsBeforeAnyGate) {
    // Map 18's row 0 has a notch at x -8 and 0, open only toward the farmyard;
    // a car in it (crawling out of hard grass, pushed by a bale) must leave it
    // downwards, not steer through the notch's fence for the gate at x 8.
    BotFixture f;
    f.Layout(kRoutes[1].width, kRoutes[1].cells);
    BotNavigator nav(f.map());
    nav.Refresh();
    BotRouter router(nav);
    const Vec3 sale = farmyard_scene::kSaleZone.position;
    const Vec3 field = kRoutes[1].fieldGoal;
    for (const Vec3& goal : {sale, field}) {
        const Vec3 notch{3.3f, 0.f, 26.f};
        ASSERT_FALSE(nav.InField(notch));
        const auto walk =
            WalkPoint(notch, goal, [&](const Vec3& p) { return router.Next(p, goal); });
        EXPECT_LT(glm::length(Vec2(walk.back().x - goal.x, walk.back().z - goal.z)), 0.31f)
            << goal.x;
        bool leftTheNotch = false;
        for (const Vec3& p : walk) {
            leftTheNotch |= p.z < nav.FieldEdgeZ();
            ASSERT_TRUE(leftTheNotch || !nav.InField(p))
                << "through a fence at " << p.x << "," << p.z;
        }
    }
}

}  // namespace
