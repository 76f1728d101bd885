// The map grid: walls, positions and entrance doors of the laid-out cells, the
// pooled cells by grid index, and which map a build picks.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/PlayerState.h"
#include "level/GrassCtrl.h"
#include "level/LevelMapCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "scene/LevelMapPrefab.h"

using namespace level_test;

namespace {

// The tests lay out maps with SetMap or GetMapInfo and read the pooled cells back by grid index:
// entry j stands in column j % width and row j / width, and later rows lie at larger z. A zero
// entry is a hole, whose cell is switched off and which its neighbours treat like the map's edge.
// Walls gathers the flags of one cell for comparison. Planting goes on over later frames, so tests
// that look at tufts first run eight frames.
struct Walls {
    bool left, right, up, down, enter;
};

class LevelMapCtrlTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        map = MakeLevelMapPrefab(scene, nullptr, {});
    }
    // at() throws for an index beyond the pool. The pool can be larger than the current map, so an
    // index that works here may belong to a hidden cell.
    MapCellCtrl& Cell(size_t j) { return *map->cellList().at(j)->GetComponent<MapCellCtrl>(); }
    bool Active(size_t j) { return map->cellList().at(j)->activeSelf(); }
    // Reading the flags also checks that the four wall objects are switched on or off to match.
    // `enter` is the reverse of the door object: the entrance is open when the door is inactive.
    Walls WallsOf(size_t j) {
        MapCellCtrl& c = Cell(j);
        EXPECT_EQ(c.leftWall->activeSelf(), c.isLeft());
        EXPECT_EQ(c.rightWall->activeSelf(), c.isRight());
        EXPECT_EQ(c.upWall->activeSelf(), c.isUp());
        EXPECT_EQ(c.downWall->activeSelf(), c.isDown());
        return {c.isLeft(), c.isRight(), c.isUp(), c.isDown(), !c.door->gameObject().activeSelf()};
    }
    Vec3 At(size_t j) { return map->cellList().at(j)->transform().localPosition(); }
    int StandingTufts() { return map->StandingTuftCount(); }
    // Writes numbered map files into the test's folder and makes it the resource root. From then
    // on a number that wasn't written has no asset.
    void UseAssets(const std::vector<std::pair<int, std::string>>& files) {
        for (const auto& [n, text] : files)
            dir.Write("LevelData/" + std::to_string(n) + ".json", text);
        scene.resources().SetRoot(dir.path());
    }

    LevelMapCtrl* map = nullptr;
};

// Compared side by side rather than as a whole, so a failure names the wall and the entry; `j`
// serves the message alone.
void ExpectWalls(const Walls& got, const Walls& want, size_t j) {
    EXPECT_EQ(got.left, want.left) << "left of entry " << j;
    EXPECT_EQ(got.right, want.right) << "right of entry " << j;
    EXPECT_EQ(got.up, want.up) << "up of entry " << j;
    EXPECT_EQ(got.down, want.down) << "down of entry " << j;
    EXPECT_EQ(got.enter, want.enter) << "entrance of entry " << j;
}

TEST_F(LevelMapCtrlTest, WorkedExampleLaysOutWallsPositionsAndDoors) {
    // Two rows of three: entries 0 to 2 are the near row at z = 26, 3 to 5 the next at z = 34. The
    // hole at 2 gives entry 1 its right wall and entry 5 its down wall. The near cells have open
    // entrances, the second row none.
    map->SetMap(3, 0, {1, 1, 0, 2, 2, 2});
    ASSERT_EQ(map->cellList().size(), 6u);
    EXPECT_EQ(events.mapSetOver, 1);
    EXPECT_FALSE(Active(2));  // the hole
    const std::vector<std::pair<size_t, Walls>> want{
        {0, {true, false, false, true, true}},  {1, {false, true, false, true, true}},
        {3, {true, false, true, false, false}}, {4, {false, false, true, false, false}},
        {5, {false, true, true, true, false}},
    };
    for (const auto& [j, w] : want) {
        EXPECT_TRUE(Active(j));
        ExpectWalls(WallsOf(j), w, j);
    }
    EXPECT_EQ(At(0), Vec3(-12, 0, 26));
    EXPECT_EQ(At(1), Vec3(-4, 0, 26));
    EXPECT_EQ(At(3), Vec3(-12, 0, 34));
    EXPECT_EQ(At(4), Vec3(-4, 0, 34));
    EXPECT_EQ(At(5), Vec3(4, 0, 34));
    EXPECT_EQ(Cell(0).grassLev(), 1);
    EXPECT_EQ(Cell(5).grassLev(), 2);
}

TEST_F(LevelMapCtrlTest, OneRowMapWallsEveryCellUpAndDownAndOpensTheDoorsInTheWindow) {
    // Open entrances are expected at x = -12, -4 and 4, while the cells at -20 and 12 keep their
    // doors.
    map->SetMap(5, 0, {1, 1, 1, 1, 1});  // x = -20, -12, -4, 4, 12
    for (size_t j = 0; j < 5; ++j) {
        const Walls w = WallsOf(j);
        EXPECT_TRUE(w.up && w.down) << j;
        EXPECT_EQ(w.left, j == 0) << j;
        EXPECT_EQ(w.right, j == 4) << j;
        EXPECT_EQ(w.enter, j >= 1 && j <= 3) << j;
    }
}

TEST_F(LevelMapCtrlTest, HoleWallsEachNeighbourOnTheSideFacingIt) {
    // In a 3 x 3 map the hole at 4 has entries 1 and 7 below and above it, 3 and 5 beside it.
    map->SetMap(3, 0, {1, 1, 1, 1, 0, 1, 1, 1, 1});
    EXPECT_FALSE(Active(4));
    EXPECT_TRUE(WallsOf(1).up);     // below the hole
    EXPECT_TRUE(WallsOf(7).down);   // above it
    EXPECT_TRUE(WallsOf(3).right);  // left of it
    EXPECT_TRUE(WallsOf(5).left);   // right of it
    // Entry 3 has entry 6 above it and entry 1 has entry 0 on its left, so a hole nearby must not
    // add walls on those sides.
    EXPECT_FALSE(WallsOf(3).up);
    EXPECT_FALSE(WallsOf(1).left);
}

TEST_F(LevelMapCtrlTest, SmallerMapHidesSurplusCellsAndTheLargerOneReusesThem) {
    map->SetMap(3, 0, std::vector<int32_t>(9, 1));
    Frames(8);
    // A copy of the pointers, to prove later that the larger map gets the same objects back and
    // not new ones.
    const std::vector<GameObject*> first = map->cellList();
    // Cut a tuft of the last cell, to see it grow back.
    GameObject* cutTuft = Cell(8).grassList()[100];
    cutTuft->SetActive(false);

    map->SetMap(2, 0, {2, 2, 2, 2});
    Frames(8);
    EXPECT_EQ(map->cellList().size(), 9u);  // the pool only grows
    for (size_t j = 4; j < 9; ++j) EXPECT_FALSE(Active(j)) << j;
    EXPECT_TRUE(cutTuft->activeSelf());  // hidden cells reset their tufts
    // 2 x 2, two walls a cell: 157 + 156 + 169 + 169 (a down wall also clears
    // the seam tufts that the bare (x, +7) positions hand to the next row).
    EXPECT_EQ(StandingTufts(), 651);

    map->SetMap(3, 0, std::vector<int32_t>(9, 3));
    Frames(8);
    EXPECT_EQ(map->cellList(), first);  // the same objects by grid index
    for (size_t j = 0; j < 9; ++j) EXPECT_TRUE(Active(j));
    // Column 2, row 2, with cells 8 apart: x = -12 + 16 and z = 26 + 16.
    EXPECT_EQ(At(8), Vec3(4, 0, 42));
    // The list counts pooled tufts, hidden ones included, so it stays at 211 although walls leave
    // fewer standing.
    EXPECT_EQ(Cell(8).grassList().size(), 211u);
}

TEST_F(LevelMapCtrlTest, EveryCellAnnouncesItsGrassOnTheEighthFrame) {
    // Five of the six entries have grass, so five announcements are expected, all in one frame.
    // The SetMap call is the first planting frame, which makes the seventh step the eighth.
    map->SetMap(3, 0, {1, 0, 1, 1, 1, 1});
    std::vector<int> perFrame;
    for (int f = 0; f < 9; ++f) {
        const int before = events.grassSetOver;
        Frames(1);
        perFrame.push_back(events.grassSetOver - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{0, 0, 0, 0, 0, 0, 5, 0, 0}));  // the call was frame 1
}

TEST_F(LevelMapCtrlTest, MovedCellsAreCutWhereTheyNowStand) {
    map->SetMap(1, 0, {1});  // x = -4
    Frames(8);
    // Entry 0 is reused at a new place, so its tufts' colliders must move along with it from x =
    // -4 to -12.
    map->SetMap(3, 0, {1, 0, 0});  // the same cell object now at x = -12
    Frames(8);
    GameObject* blade = scene.CreateObject("Blade");
    blade->SetTag("Knife");
    auto* box = blade->AddComponent<BoxCollider>(Vec3(0.05f));
    box->SetIsTrigger(true);
    box->SetMoving(true);
    GameObject* tuft = Cell(0).grassList()[105];  // the centre tuft, no scatter
    ASSERT_NEAR(tuft->transform().position().x, -12.f, 1e-4f);
    // A blade at the old place must cut nothing; a score here would mean that colliders stayed
    // behind.
    blade->transform().SetPosition({-4.f, 0.1f, 26.f});  // where it stood before
    Frames(2);
    EXPECT_EQ(events.score, 0);
    blade->transform().SetPosition(tuft->transform().position() + Vec3(0.f, 0.1f, 0.f));
    Frames(2);
    EXPECT_FALSE(tuft->activeSelf());
    EXPECT_GE(events.score, 1);  // scattered neighbours may stand under the blade too
}

TEST_F(LevelMapCtrlTest, BuildPicksTheMapClearsTheTrolleyBuffAndRecordsWhereThePlayerIs) {
    PlayerState::SetGameLevel(4);
    PlayerState::nowStayLevel = 2;
    // Switches the trolley buff on first, so that finding it off after the build proves the build
    // cleared it.
    PlayerState::SetBuffInfo(5, true);
    // -1 asks for the player's own level instead of a given map. The call comes before the first
    // frame, so a build doesn't depend on Start having run.
    map->GetMapInfo(-1);
    EXPECT_EQ(PlayerState::nowStayLevel, 4);  // the highest unlocked, not the last visited
    EXPECT_FALSE(PlayerState::buffTrollyUnLock);
    EXPECT_TRUE(scene.log().Contains("getInfo-------4"));
    EXPECT_EQ(events.mapSetOver, 1);
    EXPECT_FALSE(map->cellList().empty());

    Frames(1);  // Start: now listening to the map change
    EventManager::DispatchEvent(MapChgEvent, 2);
    EXPECT_EQ(PlayerState::nowStayLevel, 2);
    EXPECT_EQ(events.mapSetOver, 2);
}

TEST_F(LevelMapCtrlTest, PastTheLastMapTheLaunchBuildsTheLastMapAndKeepsTheSavedLevel) {
    // One past the last map, 30. The build falls back to 30 for the level being played, while the
    // unlocked level stays 31 both in memory and in the store.
    PlayerState::SetGameLevel(31);
    map->GetMapInfo(-1);
    EXPECT_EQ(PlayerState::nowStayLevel, 30);
    EXPECT_EQ(events.mapSetOver, 1);
    EXPECT_EQ(PlayerState::GetGameLevel(), 31);
    EXPECT_EQ(store->GetInt("level"), 31);
}

TEST_F(LevelMapCtrlTest, EveryMapOfTheGameIsReadAndBuilt) {
    for (int lev = 1; lev <= PlayerState::mapLevMax; ++lev) {
        map->GetMapInfo(lev);
        EXPECT_EQ(PlayerState::nowStayLevel, lev);
        // A build that succeeds announces itself once, so the count equals `lev` as long as no map
        // so far was refused.
        EXPECT_EQ(events.mapSetOver, lev);
    }
    EXPECT_FALSE(scene.log().Contains("--level--"));
}

TEST_F(LevelMapCtrlTest, MissingOrBrokenAssetChangesNothing) {
    // Map 1 is good and 2 to 8 are broken in different ways. Number 9 isn't written, which makes
    // it the missing asset of the loop below.
    UseAssets({{1, R"({"h": 1, "info": "1,2"})"},
               {2, R"({"h": 0, "info": "1,2"})"},
               {3, R"({"h": 2, "info": "1,2,3"})"},
               {4, R"({"h": 1, "info": "1,-2"})"},
               {5, R"({"h": 1, "info": "1,x"})"},
               {6, R"({"h": 1, "info": "1,39"})"},
               {7, R"({"h": 1, "info": ""})"},
               {8, R"([1, 2])"}});
    map->GetMapInfo(1);
    Frames(8);
    ASSERT_EQ(PlayerState::nowStayLevel, 1);
    // The pool after the good build; a refused map must leave these same objects in place.
    const std::vector<GameObject*> pool = map->cellList();
    for (int bad : {2, 3, 4, 5, 6, 7, 8, 9}) {
        // The buff is switched on again before each attempt, so a refused build that still cleared
        // it would be noticed.
        PlayerState::SetBuffInfo(5, true);
        map->GetMapInfo(bad);
        EXPECT_EQ(PlayerState::nowStayLevel, 1) << bad;
        EXPECT_TRUE(PlayerState::buffTrollyUnLock) << bad;
        EXPECT_EQ(events.mapSetOver, 1) << bad;
        EXPECT_EQ(map->cellList(), pool) << bad;
        EXPECT_TRUE(Active(0) && Active(1)) << bad;
        const std::string path = "LevelData/" + std::to_string(bad);
        // One line naming the broken asset; a missing one only has the lookup line.
        EXPECT_EQ(scene.log().Contains("--level--: " + path + " "), bad != 9) << bad;
    }
    // Map 1 is one row of two cells. Each has walls up, down and on its outer side and is open
    // towards the other, so both keep 143 tufts, 286 in all.
    EXPECT_EQ(StandingTufts(), 2 * 143);  // 13 x 11 each between three walls
}

}  // namespace
