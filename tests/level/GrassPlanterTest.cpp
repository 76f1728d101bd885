// Paced planting of a whole map: no frame plants more than its units, the
// rounds keep the cells' order, and the field that results is the one an
// unpaced build makes, tuft for tuft (scatter, colour, collider ids).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "LevelFixture.h"
#include "level/GrassCtrl.h"
#include "level/GrassPlanter.h"
#include "level/LevelMapCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/physics/Collider.h"
#include "scene/LevelMapPrefab.h"

using namespace level_test;

namespace {

constexpr int kUnpaced = 1 << 30;
constexpr int kWidth = 8;

// 8 x 6 = 48 cells, as the largest maps, with holes and four grass levels.
std::vector<int32_t> LargeMap() {
    std::vector<int32_t> v(kWidth * 7);
    for (size_t j = 0; j < v.size(); ++j) v[j] = 1 + static_cast<int32_t>(j / 14);
    for (size_t hole : {3u, 17u, 30u, 44u, 50u, 53u, 55u, 41u}) v[hole] = 0;
    return v;
}

using TuftState =
    std::tuple<bool, Vec3, uint32_t, int>;  // standing, local position, collider, level

struct Build {
    std::vector<int> plantedPerFrame;   // positions: the build call, then each later frame
    std::vector<int> grassSetPerFrame;  // "GrassSetOverEvent"s, the same frames
    std::vector<TuftState> tufts;       // every pooled tuft of every cell, in grid order
    int standing = 0;
};

class GrassPlanterTest : public LevelTest {
  protected:
    // Builds `before` (if any) to its end, then `last`, in a fresh scene of
    // the same seed, planting with `units` a frame.
    Build Run(int units, const std::vector<int32_t>& last,
              const std::vector<int32_t>& before = {}) {
        Scene s{7};
        LevelMapCtrl* map = MakeLevelMapPrefab(s, nullptr, {});
        map->SetPlantingUnits(units);
        if (!before.empty()) {
            map->SetMap(kWidth, 0, before);
            while (map->planting()) StepFrames(s, 1);
        }
        Build b;
        size_t planted = events.loading.size();
        int set = events.grassSetOver;
        const auto count = [&] {
            b.plantedPerFrame.push_back(static_cast<int>(events.loading.size() - planted));
            b.grassSetPerFrame.push_back(events.grassSetOver - set);
            planted = events.loading.size();
            set = events.grassSetOver;
        };
        map->SetMap(kWidth, 0, last);
        count();
        while (map->planting() && b.plantedPerFrame.size() < 500) {
            StepFrames(s, 1);
            count();
        }
        for (GameObject* cell : map->cellList())
            for (GameObject* tuft : cell->GetComponent<MapCellCtrl>()->grassList())
                b.tufts.emplace_back(tuft->activeSelf(), tuft->transform().localPosition(),
                                     tuft->GetComponent<Collider>()->id(),
                                     tuft->GetComponent<GrassCtrl>()->GetGrassLev());
        b.standing = map->StandingTuftCount();
        return b;
    }
};

int Sum(const std::vector<int>& v) {
    int n = 0;
    for (int x : v) n += x;
    return n;
}

TEST_F(GrassPlanterTest, ALargeMapPlantsInBoundedSlicesAndEndsAsAnUnpacedBuild) {
    const std::vector<int32_t> small(kWidth * 2, 2);
    struct Case {
        const char* name;
        std::vector<int32_t> before;
    };
    for (const Case& c : {Case{"first build: every tuft made", {}},
                          Case{"after a smaller map: most from the pool", small}}) {
        SCOPED_TRACE(c.name);
        const Build unpaced = Run(kUnpaced, LargeMap(), c.before);
        const Build paced = Run(GrassPlanter::kUnitsPerFrame, LargeMap(), c.before);
        // Unpaced, every cell plants its 30 a frame: done on the eighth frame.
        EXPECT_EQ(unpaced.plantedPerFrame.size(), 8u);
        EXPECT_GT(paced.plantedPerFrame.size(), 8u);
        for (size_t f = 0; f < paced.plantedPerFrame.size(); ++f)
            EXPECT_LE(paced.plantedPerFrame[f], GrassPlanter::kUnitsPerFrame) << "frame " << f;
        EXPECT_EQ(Sum(paced.plantedPerFrame), Sum(unpaced.plantedPerFrame));
        // Every non-empty cell announces its grass once, all on the last frame.
        EXPECT_EQ(paced.grassSetPerFrame.back(), 48);
        EXPECT_EQ(Sum(paced.grassSetPerFrame), 48);
        EXPECT_EQ(paced.tufts, unpaced.tufts);  // same scatter, colours and collider ids
        EXPECT_EQ(paced.standing, unpaced.standing);
    }
}

TEST_F(GrassPlanterTest, ANewBuildDuringPlantingStopsTheOldOneAndPlantsEveryCellOnce) {
    const std::vector<int32_t> other(kWidth * 3, 5);  // smaller: cells past it are hidden
    Scene s{7};
    LevelMapCtrl* map = MakeLevelMapPrefab(s, nullptr, {});
    map->SetMap(kWidth, 0, LargeMap());
    StepFrames(s, 3);
    ASSERT_TRUE(map->planting());
    const int setBefore = events.grassSetOver;
    map->SetMap(kWidth, 0, other);
    while (map->planting()) StepFrames(s, 1);
    StepFrames(s, 30);
    EXPECT_EQ(events.grassSetOver - setBefore, 24);  // the other map's cells, once each
    EXPECT_EQ(map->StandingTuftCount(), Run(kUnpaced, other).standing);
    for (GameObject* cell : map->cellList()) {
        if (!cell->activeSelf()) continue;
        for (GameObject* tuft : cell->GetComponent<MapCellCtrl>()->grassList()) {
            if (!tuft->activeSelf()) continue;
            EXPECT_EQ(tuft->GetComponent<GrassCtrl>()->GetGrassLev(), 5);
        }
    }
}

}  // namespace
