// Every map's trolley track, read from the thirty level assets, keeps clear of
// that map's cells, and ends in the sale zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "farmyard/TrolleyPlans.h"
#include "level/LevelInfoData.h"
#include "level/LevelReadCtrl.h"
#include "platform/motion/Spline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/FarmyardPrefab.h"
#include "scene/LevelSceneValues.h"

namespace {

using namespace farmyard_scene;

// Measured from the centre line, so it has to leave room for the width of whatever runs on the
// track.
constexpr float kClearance = 3.f;  // world units from the track's centre line to a cell's edge
// The number of steps; the loops also take the end point, which makes 4001 samples per track.
constexpr int kSamples = 4000;     // along each track

// Cell centres (x, z) of map `map` as the map builder lays them out, from the
// level asset the game reads.
std::vector<Vec2> CellsOf(Scene& scene, int map) {
    // A level that can't be read gives an empty list. Callers must check for that, because a track
    // is clear of no cells at all.
    const std::optional<LevelInfoData> data = LevelReadCtrl::getFiles(scene, map);
    if (!data) return {};
    const std::vector<int32_t> values = data->outArr();
    const int w = data->w();
    const float cellW = level_scene::kCellW;
    std::vector<Vec2> cells;
    for (size_t j = 0; j < values.size(); ++j) {
        // A zero marks an empty place in the grid, which the track may cross.
        if (values[j] == 0) continue;
        // The values are stored row by row. With w = 10, index 23 is row 2, column 3, so x = -5 +
        // 3 = -2 cell widths and z = kStartZ + 2 cell widths.
        const int r = static_cast<int>(j) / w, c = static_cast<int>(j) % w;
        cells.push_back({-0.5f * cellW * w + cellW * c, level_scene::kStartZ + cellW * r});
    }
    return cells;
}

// Distance on the ground from a point to the edge of a square cell, 0 inside it; the y of the Vec2
// holds z. With a half width of 1 and offsets of 4 and 5, dx = 3 and dz = 4 give a gap of 5.
float GapToCell(const Vec2& cell, const Vec3& p) {
    const float half = 0.5f * level_scene::kCellW;
    const float dx = std::max(std::abs(p.x - cell.x) - half, 0.f);
    const float dz = std::max(std::abs(p.z - cell.y) - half, 0.f);
    return std::hypot(dx, dz);
}

class TrolleyTrackTest : public ::testing::TestWithParam<int> {};

// Builds only the track in an otherwise empty scene and compares every sample with every cell.
TEST_P(TrolleyTrackTest, KeepsClearOfTheMapsCellsAndEndsInTheSaleZone) {
    const int map = GetParam();
    const TrolleyPlan& plan = TrolleyPlans::ForMap(map);
    Scene scene;
    auto* track = scene.CreateObject("Track")->AddComponent<Spline>();
    track->SetPoints(TrolleyTrackPoints(plan.plan));
    const std::vector<Vec2> cells = CellsOf(scene, map);
    // With no cells the worst gap would stay at 1e9 and the clearance check would pass without
    // measuring anything.
    ASSERT_FALSE(cells.empty());
    float worst = 1e9f;
    Vec3 worstAt{0.f};
    for (int i = 0; i <= kSamples; ++i) {
        const Vec3 p = track->PositionAt(static_cast<float>(i) / kSamples);
        for (const Vec2& c : cells) {
            const float gap = GapToCell(c, p);
            // The point is kept with the gap so that a failure can say where the track comes too
            // close.
            if (gap < worst) worst = gap, worstAt = p;
        }
    }
    EXPECT_GE(worst, kClearance) << "plan " << plan.plan << " near (" << worstAt.x << ", "
                                 << worstAt.z << ")";
    EXPECT_EQ(track->PositionAt(0.f), plan.startPos);
    const Vec3 end = track->PositionAt(1.f);
    // The zone is centred on its position with half extents, so the track may end anywhere within
    // them; height is not checked.
    EXPECT_LE(std::abs(end.x - kSaleZone.position.x), kSaleZone.half.x);
    EXPECT_LE(std::abs(end.z - kSaleZone.position.z), kSaleZone.half.z);
}

// The upper end of Range is excluded, so this covers maps 1 to 30.
INSTANTIATE_TEST_SUITE_P(, TrolleyTrackTest, ::testing::Range(1, 31),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

// Runs per plan, not per map, because the buildings are the same constant list for every map.
TEST(TrolleyTrackFarmyard, TracksPassNoBuildingOnTheirWayToTheSaleZone) {
    Scene scene;
    for (int plan = 0; plan < TrolleyPlans::kPlanCount; ++plan) {
        auto* track = scene.CreateObject("Track")->AddComponent<Spline>();
        track->SetPoints(TrolleyTrackPoints(plan));
        for (int i = 0; i <= kSamples; ++i) {
            const Vec3 p = track->PositionAt(static_cast<float>(i) / kSamples);
            for (const Building& b : kBuildings) {
                // The size is the full width, so it is halved and one unit of margin added: a
                // building 6 wide is hit when the track comes nearer than 4 to its centre on x,
                // and likewise on z.
                const bool inside = std::abs(p.x - b.position.x) < 0.5f * b.size.x + 1.f &&
                                    std::abs(p.z - b.position.z) < 0.5f * b.size.z + 1.f;
                // ASSERT ends the test at the first hit; otherwise one bad track could report
                // thousands of samples.
                ASSERT_FALSE(inside) << "plan " << plan << " through " << b.name;
            }
        }
    }
}

}  // namespace
