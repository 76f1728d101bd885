// Planting a cell: the 15 x 15 pattern with its stride-14 pool, the wall
// margins, the hay flags, the colours, the scatter and the spread over frames.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "level/GrassCtrl.h"
#include "level/HayCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scene/LevelCellPrefab.h"

using namespace level_test;

namespace {

// Plants one prefab cell and inspects its tufts. The pool is addressed by index, while the tests
// think in grid positions from -7 to 7 on both axes; Index translates between the two.
class MapCellCtrlTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        cell = MakeCellPrefab(scene, scene.CreateObject("Map"), {.materials = MakeLevelMaterials()})
                   ->GetComponent<MapCellCtrl>();
    }
    void Plant(int lev, bool l = false, bool r = false, bool u = false, bool d = false) {
        // Walls are set before planting because they decide which tufts are left standing.
        cell->SetWallShow(l, r, u, d, false);
        cell->SetGrassInfo(lev, true);
        // Planting starts inside SetGrassInfo and needs seven more frames to finish, so a shorter
        // wait would inspect a half-planted cell.
        Frames(7);
    }
    std::vector<GameObject*> Standing() const {
        std::vector<GameObject*> out;
        for (GameObject* t : cell->grassList())
            if (t->activeSelf()) out.push_back(t);
        return out;
    }
    // There are 15 positions per line but a stride of only 14, so the ends of neighbouring lines
    // share a tuft: (-7, 7) and (-6, -7) both give 14. The 225 positions therefore use 225 - 14 =
    // 211 tufts, with (7, 7) at index 210.
    static int Index(int x, int z) { return (z + 7) + 14 * (x + 7); }
    GrassCtrl& Tuft(int i) { return *cell->grassList().at(i)->GetComponent<GrassCtrl>(); }
    Vec3 Local(int i) { return cell->grassList().at(i)->transform().localPosition(); }

    MapCellCtrl* cell = nullptr;
};

TEST_F(MapCellCtrlTest, OpenCellStands211TuftsAndLeavesThePositionsXPlus7Bare) {
    Plant(1);
    ASSERT_EQ(cell->grassList().size(), 211u);
    EXPECT_EQ(Standing().size(), 211u);
    // The index of (x, +7) is the index of (x + 1, -7): that tuft stands on the near side.
    for (int x = -7; x < 7; ++x) EXPECT_LT(Local(Index(x, 7)).z, 0.f) << x;
    EXPECT_GT(Local(Index(7, 7)).z, 0.f);  // the last position keeps its tuft
    int hay = 0;
    for (GameObject* t : Standing()) hay += t->GetComponent<GrassCtrl>()->canDrop() ? 1 : 0;
    // Every fourth index carries hay: 0, 4, ... 208 makes 208 / 4 + 1 = 53.
    EXPECT_EQ(hay, 53);
    for (int i : {0, 4, 208}) EXPECT_TRUE(Tuft(i).canDrop()) << i;
    for (int i : {1, 2, 3, 210}) EXPECT_FALSE(Tuft(i).canDrop()) << i;
}

TEST_F(MapCellCtrlTest, WallsClearTheTwoOuterLinesOnTheirSide) {
    struct Case {
        bool l, r, u, d;
        size_t standing;
    };
    // Hand counts: 13 lines are left on a walled axis; a down wall also takes the
    // seam tufts of the bare (x, +7) positions.
    const std::vector<Case> cases{
        {true, true, true, true, 121},    {true, false, false, false, 183},
        {false, true, false, false, 182}, {false, false, true, false, 195},
        {false, false, false, true, 181},
    };
    // All cases reuse one cell, so each planting must also bring back the tufts hidden by the
    // previous one. For a shared tuft the later position decides. A left wall leaves indices 28 to
    // 210, which is 183; a right wall leaves 0 to 181, which is 182, because 182 also belongs to
    // the cleared (6, -7).
    for (const Case& c : cases) {
        Plant(1, c.l, c.r, c.u, c.d);
        EXPECT_EQ(Standing().size(), c.standing) << c.l << c.r << c.u << c.d;
        EXPECT_EQ(cell->leftWall->activeSelf(), c.l);
        EXPECT_EQ(cell->downWall->activeSelf(), c.d);
    }
    // With four walls only x and z from -5 to 5 remain, 11 x 11 = 121 tufts, and none may lean
    // beyond that outer line.
    Plant(1, true, true, true, true);
    const float rim = 0.45f * 5.f / 7.f;  // |x| = 5 carries no scatter
    for (GameObject* t : Standing()) {
        EXPECT_LE(std::abs(t->transform().localPosition().x), rim);
        EXPECT_LE(std::abs(t->transform().localPosition().z), rim);
    }
}

TEST_F(MapCellCtrlTest, ScatterVanishesOnTheLinesFiveAndOnTheAxes) {
    Plant(1);
    const float line = 0.45f * 5.f / 7.f;
    for (int k = -6; k <= 6; ++k) {  // off the seams at z = ±7
        EXPECT_EQ(Local(Index(5, k)).x, line) << k;
        EXPECT_EQ(Local(Index(-5, k)).x, -line) << k;
        EXPECT_EQ(Local(Index(k, 5)).z, line) << k;
        EXPECT_EQ(Local(Index(k, -5)).z, -line) << k;
        EXPECT_EQ(Local(Index(0, k)).x, 0.f) << k;
        EXPECT_EQ(Local(Index(k, 0)).z, 0.f) << k;
    }
    // The middle scatters: not every tuft of the inner square sits on its grid point.
    int off = 0;
    for (int x = -4; x <= 4; ++x)
        for (int z = -4; z <= 4; ++z) off += Local(Index(x, z)).x != 0.45f * x / 7.f ? 1 : 0;
    // Of the 81 tufts, the 9 with x = 0 never leave their grid x, so at most 72 can count; 40
    // leaves room for chance.
    EXPECT_GT(off, 40);
    const Vec3 centre = Local(Index(1, 1));
    EXPECT_LE(std::abs(centre.x - 0.45f / 7.f), 0.35f / 7.f);  // spread 0.343 at (1, 1)
}

TEST_F(MapCellCtrlTest, PlantingReportsEveryPositionOverEightFrames) {
    cell->SetWallShow(false, false, false, false, false);
    // The first batch is planted within this call. Lines x = -7 and x = -6 give 15 positions each,
    // and (-5, -7) and (-5, -6) bring the count to 32.
    cell->SetGrassInfo(1, true);
    // Inside the call: indices 0 to 29, 32 positions with the seams 14 and 28 twice.
    ASSERT_EQ(events.loading.size(), 32u);
    EXPECT_EQ(events.loading.back().first, 29);
    Frames(6);
    EXPECT_EQ(events.grassSetOver, 0);
    Frames(1);  // the eighth frame from the start
    EXPECT_EQ(events.grassSetOver, 1);
    ASSERT_EQ(events.loading.size(), 225u);
    for (size_t k = 0; k < events.loading.size(); ++k) {
        // The second value stays at 196 while the first climbs to 210, so a listener dividing them
        // must expect a result above 1.
        EXPECT_EQ(events.loading[k].second, 196);
        if (k > 0) {
            // Equal neighbours are allowed because a shared tuft is reported once for each of its
            // two positions.
            EXPECT_GE(events.loading[k].first, events.loading[k - 1].first);
        }
    }
    EXPECT_EQ(events.loading.front().first, 0);
    EXPECT_EQ(events.loading.back().first, 210);
    // Further frames must not report the end again.
    Frames(10);
    EXPECT_EQ(events.grassSetOver, 1);
}

TEST_F(MapCellCtrlTest, PlantedAgainBeforeTheEndPlantsOnceAfresh) {
    cell->SetGrassInfo(1, true);
    Frames(3);
    // The second call arrives while the first planting is still under way and has to replace it.
    // If both ran on, the end would be reported twice or some tufts could keep level 1.
    cell->SetGrassInfo(2, true);
    Frames(7);
    EXPECT_EQ(events.grassSetOver, 1);
    for (GameObject* t : Standing()) EXPECT_EQ(t->GetComponent<GrassCtrl>()->GetGrassLev(), 2);
}

TEST_F(MapCellCtrlTest, GrassColourWrapsAroundTheMaterialList) {
    const LevelMaterials mats = MakeLevelMaterials();
    // Cutting the list to four entries makes the wrap visible: the entry is (lev - 1) % 4, so
    // level 5 returns to 0 and level 11 gives 10 % 4 = 2. The sale price does not wrap and reaches
    // 3.0 at level 11.
    cell->grassLevMaterList.assign(mats.grass.begin(), mats.grass.begin() + 4);
    const std::vector<std::pair<int, int>> cases{{1, 0}, {4, 3}, {5, 0}, {6, 1}, {11, 2}};
    for (const auto& [lev, entry] : cases) {
        Plant(lev);
        for (int i : {0, 105, 210})
            EXPECT_EQ(Tuft(i).rendList.front()->sharedMaterial(), cell->grassLevMaterList[entry])
                << lev;
        EXPECT_EQ(Tuft(0).GetGrassLev(), lev);
        EXPECT_FLOAT_EQ(Tuft(0).hayCtrl->saleMoney, (lev - 1) * 0.2f + 1.f);
    }
}

TEST_F(MapCellCtrlTest, ReplantingRegrowsCutGrassAndCallsEveryBaleHome) {
    Plant(1);
    GameObject* car = scene.CreateObject("Car");
    // Indices 0 and 8 are multiples of 4, so both tufts carry hay. The bale of a is left where it
    // dropped; that of b is moved to the car with its state and body changed, so replanting has to
    // undo the parent, the state and the disabled body.
    GrassCtrl& a = Tuft(0);
    GrassCtrl& b = Tuft(8);
    a.DoDrop(car->transform());
    b.DoDrop(car->transform());
    a.gameObject().SetActive(false);
    b.gameObject().SetActive(false);
    b.dropObj->SetParent(car, true);  // taken onto the car
    b.hayCtrl->SetState(4);
    b.dropObj->GetComponent<Rigidbody>()->SetEnabled(false);
    Frames(3);

    Plant(1);
    for (GrassCtrl* g : {&a, &b}) {
        EXPECT_TRUE(g->gameObject().activeSelf());
        EXPECT_FALSE(g->dropObj->activeSelf());
        EXPECT_EQ(g->dropObj->parent(), &g->gameObject());
        EXPECT_EQ(g->dropObj->transform().localPosition(), Vec3(0.f));
        EXPECT_EQ(g->hayCtrl->state(), 0);
        EXPECT_TRUE(g->dropObj->GetComponent<Rigidbody>()->enabled());
    }
    EXPECT_EQ(cell->grassList().size(), 211u);  // reused, none made
}

}  // namespace
