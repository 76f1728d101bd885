#include <gtest/gtest.h>

#include "app/BotFixture.h"
#include "app/bot/BotNavigator.h"

namespace {

// A U: row 0 has cells at x -12 and 4 with a hole at x -4 between them; row 1 is whole.
const std::vector<int32_t> kU{1, 0, 1, 1, 1, 1};

TEST(BotNavigatorTest, CellsNeighboursAndGatesOfALayout) {
    BotFixture f;
    f.Layout(3, kU);
    BotNavigator nav(f.map());
    nav.Refresh();
    ASSERT_EQ(nav.cells().size(), 5u);
    const auto a = nav.CellAt({-12.f, 0.f, 26.f}), b = nav.CellAt({4.f, 0.f, 26.f});
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(nav.CellAt({-4.f, 0.f, 26.f}));  // the hole
    EXPECT_EQ(nav.cells()[*a].next.size(), 1u);   // only the cell above it
    EXPECT_EQ(nav.Path(*a, *b).size(), 5u);       // round the hole through row 1
    // Both row-0 cells lie in the entrance window; the gate at x 4 is passed at
    // x 3.5, the nearest its slack allows to the farmyard lane at x -1.
    ASSERT_EQ(nav.doors().size(), 2u);
    const auto door = nav.DoorToward({0.f, 0.f, 10.f});
    ASSERT_TRUE(door);
    EXPECT_EQ(door->cell, *b);
    EXPECT_FLOAT_EQ(door->laneX, 3.5f);
    EXPECT_FLOAT_EQ(nav.FieldEdgeZ(), 22.f);
}

TEST(BotNavigatorTest, WaypointsGoRoundAHoleAndNeverCrossIt) {
    BotFixture f;
    f.Layout(3, kU);
    BotNavigator nav(f.map());
    nav.Refresh();
    const Vec3 from{-12.f, 0.f, 26.f}, goal{4.f, 0.f, 26.f};
    EXPECT_FALSE(nav.ClearLine(from, goal));
    EXPECT_TRUE(nav.ClearLine(from, {-12.f, 0.f, 34.f}));
    const auto walk =
        WalkPoint(from, goal, [&](const Vec3& p) { return nav.NextWaypoint(p, goal); });
    EXPECT_LT(glm::length(walk.back() - goal), 0.31f);
    for (const Vec3& p : walk) ASSERT_TRUE(nav.InField(p)) << p.x << "," << p.z;
}

TEST(BotNavigatorTest, AGoalHuggingAFenceOfTheCarsOwnCellIsDrivenTo) {
    // A tuft in the corner by the hole: too near the fence for the margin test,
    // so the walk must still go straight at it rather than circle the centre.
    BotFixture f;
    f.Layout(3, kU);
    BotNavigator nav(f.map());
    nav.Refresh();
    const Vec3 centre{-12.f, 0.f, 26.f}, corner{-8.6f, 0.f, 29.4f};
    ASSERT_FALSE(nav.ClearLine(centre, corner));
    const auto walk =
        WalkPoint(centre, corner, [&](const Vec3& p) { return nav.NextWaypoint(p, corner); });
    EXPECT_LT(glm::length(walk.back() - corner), 0.31f);
    for (const Vec3& p : walk) ASSERT_TRUE(nav.InField(p)) << p.x << "," << p.z;
}

TEST(BotNavigatorTest, AnIslandCellHasNoWalkToIt) {
    BotFixture f;
    f.Layout(3, {1, 1, 1, 0, 0, 0, 0, 1, 0});
    BotNavigator nav(f.map());
    nav.Refresh();
    const auto island = nav.CellAt({-4.f, 0.f, 42.f});
    const auto gate = nav.CellAt({-4.f, 0.f, 26.f});
    ASSERT_TRUE(island && gate);
    EXPECT_EQ(nav.StepsFrom(*gate)[*island], -1);
    EXPECT_TRUE(nav.Path(*gate, *island).empty());
}

}  // namespace
