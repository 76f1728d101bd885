// Content rules of the thirty level assets (assets/LevelData/1.json .. 30.json).
//
// The maps are read here straight from their files, on their own, so that a map that
// breaks the game's layout rules fails here, whatever the map builder does with it.
//
// How an asset becomes a map, as the builder lays it out:
// - "h" is the number of rows; "info" lists the cells row after row, one integer per
//   cell, joined by single commas. The row width is the count divided by h.
// - Row 0 is the row nearest the farmyard; column 0 is the leftmost. A cell of row r and
//   column c stands centred at x = -4 * width + 8 * c, z = 26 + 8 * r: cells are 8 world
//   units square, row 0 spans z 22 to 30, deeper rows go away from the farmyard.
// - 0 is no cell (a hole, or a notch in the outline); 1 to 38 is a cell of that grass
//   level.
// - A wall stands on every side of a cell whose neighbour is off the grid or a hole;
//   two neighbouring cells never have a wall between them, so the car drives from one
//   to the other.
// - Entrance cells are the row-0 cells centred between x = -16 and x = 8 (both ends
//   included): their door stays open, and that is where the car comes in from the
//   farmyard. Every other cell is reached from one of them.
// - A cell plants a 15 x 15 tuft pattern, x and z from -7 to 7, but its tuft pool index
//   (z + 7) + 14 * (x + 7) has a row stride of 14, so the tuft of a shared index stands
//   where the later of its two positions puts it: 211 tufts in all. Every standing wall
//   clears the two outermost lines of positions on its side (left x <= -6, right x >= 6,
//   up z >= 6, down z <= -6). One tuft in four throws a hay bale.
// - The third star needs 5000 cut tufts in one visit, so a map must stand that many.
// - The trolley waits at its plan's start position, by map number; no cell may come
//   nearer to it than 4 world units.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "farmyard/TrolleyPlans.h"
#include "platform/scene/ResourceLoader.h"

namespace {

constexpr int kMapCount = 30;
constexpr int kMaxGrassLevel = 38;
constexpr int kTuftsForThreeStars = 5000;
constexpr int kHalf = 7;             // tuft pattern half side
constexpr float kCellW = 8.0f;       // world units
constexpr float kStartZ = 26.0f;     // world z of row 0
constexpr float kTrolleyGap = 4.0f;  // world units

struct Grid {
    int w = 0;
    int h = 0;
    std::vector<int> cells;  // row-major, row 0 nearest the farmyard

    int At(int r, int c) const { return cells[r * w + c]; }
    bool Filled(int r, int c) const { return r >= 0 && r < h && c >= 0 && c < w && At(r, c) > 0; }
    float X(int c) const { return -0.5f * kCellW * w + kCellW * c; }
    float Z(int r) const { return kStartZ + kCellW * r; }
};

template <typename Fn>
void ForEachCell(const Grid& g, Fn fn) {
    for (int r = 0; r < g.h; ++r)
        for (int c = 0; c < g.w; ++c)
            if (g.Filled(r, c)) fn(r, c);
}

struct Walls {
    bool left, right, up, down;
};

// Parses one integer with optional white space around it; anything else is invalid.
int ParseEntry(const std::string& piece) {
    const auto first = piece.find_first_not_of(" \t\r\n");
    const auto last = piece.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) throw std::invalid_argument("empty entry");
    int value = 0;
    const char* begin = piece.data() + first;
    const char* end = piece.data() + last + 1;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("not an integer: " + piece);
    return value;
}

// Turns an asset's text into a grid, or throws for any asset the game must not build.
Grid ParseAsset(const std::string& text) {
    const auto doc = nlohmann::json::parse(text);
    if (!doc.is_object() || !doc.contains("h") || !doc.contains("info"))
        throw std::invalid_argument("needs the fields h and info");
    if (!doc["h"].is_number_integer() || !doc["info"].is_string())
        throw std::invalid_argument("h must be an integer, info a string");
    Grid grid;
    grid.h = doc["h"].get<int>();
    if (grid.h <= 0) throw std::invalid_argument("h must be 1 or more");
    const std::string info = doc["info"].get<std::string>();
    size_t start = 0;
    while (true) {
        const size_t comma = info.find(',', start);
        const int value = ParseEntry(info.substr(start, comma - start));
        if (value < 0 || value > kMaxGrassLevel) throw std::invalid_argument("level out of range");
        grid.cells.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (grid.cells.size() % grid.h != 0) throw std::invalid_argument("count not a multiple of h");
    grid.w = static_cast<int>(grid.cells.size()) / grid.h;
    return grid;
}

std::optional<Grid> LoadMap(int number) {
    const ResourceLoader loader(std::string(HAYFIELD_SOURCE_DIR) + "/assets");
    const auto text = loader.LoadText("LevelData/" + std::to_string(number));
    if (!text) return std::nullopt;
    return ParseAsset(*text);
}

Walls WallsOf(const Grid& g, int r, int c) {
    return {!g.Filled(r, c - 1), !g.Filled(r, c + 1), !g.Filled(r + 1, c), !g.Filled(r - 1, c)};
}

int StandingTufts(const Walls& walls) {
    std::vector<std::pair<int, int>> lastPosition(2 * kHalf * (2 * kHalf + 1) + 1);
    for (int x = -kHalf; x <= kHalf; ++x)
        for (int z = -kHalf; z <= kHalf; ++z)
            lastPosition[(z + kHalf) + 2 * kHalf * (x + kHalf)] = {x, z};
    int standing = 0;
    for (const auto& [x, z] : lastPosition) {
        const bool cleared = (walls.left && x <= 1 - kHalf) || (walls.right && x >= kHalf - 1) ||
                             (walls.up && z >= kHalf - 1) || (walls.down && z <= 1 - kHalf);
        standing += cleared ? 0 : 1;
    }
    return standing;
}

int MapTufts(const Grid& g) {
    int total = 0;
    ForEachCell(g, [&](int r, int c) { total += StandingTufts(WallsOf(g, r, c)); });
    return total;
}

bool IsEntrance(const Grid& g, int r, int c) {
    const float x = g.X(c);
    return r == 0 && g.Filled(r, c) && -2 * kCellW <= x && x <= kCellW;
}

// Cells the car reaches from the doors, driving across shared sides.
std::set<std::pair<int, int>> ReachableCells(const Grid& g) {
    std::set<std::pair<int, int>> seen;
    std::queue<std::pair<int, int>> todo;
    for (int c = 0; c < g.w; ++c)
        if (IsEntrance(g, 0, c)) todo.push({0, c}), seen.insert({0, c});
    while (!todo.empty()) {
        const auto [r, c] = todo.front();
        todo.pop();
        const std::pair<int, int> next[] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
        for (const auto& n : next)
            if (g.Filled(n.first, n.second) && seen.insert(n).second) todo.push(n);
    }
    return seen;
}

// Where the trolley of a map waits (x, z), by the map's track plan.
std::pair<float, float> TrolleyStart(int map) {
    const Vec3& at = TrolleyPlans::ForMap(map).startPos;
    return {at.x, at.z};
}

float GapToCell(const Grid& g, int r, int c, std::pair<float, float> point) {
    const float dx = std::max(std::abs(point.first - g.X(c)) - kCellW / 2, 0.0f);
    const float dz = std::max(std::abs(point.second - g.Z(r)) - kCellW / 2, 0.0f);
    return std::hypot(dx, dz);
}

struct RowLevels {
    int min = kMaxGrassLevel + 1;
    int max = 0;
};

std::vector<RowLevels> LevelsByRow(const Grid& g) {
    std::vector<RowLevels> rows;
    for (int r = 0; r < g.h; ++r) {
        RowLevels row;
        for (int c = 0; c < g.w; ++c)
            if (g.Filled(r, c))
                row.min = std::min(row.min, g.At(r, c)), row.max = std::max(row.max, g.At(r, c));
        if (row.max > 0) rows.push_back(row);
    }
    return rows;
}

RowLevels MapLevels(const Grid& g) {
    RowLevels all;
    for (const auto& row : LevelsByRow(g))
        all.min = std::min(all.min, row.min), all.max = std::max(all.max, row.max);
    return all;
}

// The checks below are only as good as the layout rules they rest on.
TEST(LevelLayoutRules, WallsAndTuftsFollowTheGame) {
    // The builder's own worked example: h 2, info 1,1,0,2,2,2.
    const Grid g = ParseAsset(R"({"h": 2, "info": "1,1,0,2,2,2"})");
    struct Case {
        int r, c;
        Walls walls;
    };
    const Case cases[] = {{0, 0, {true, false, false, true}},
                          {0, 1, {false, true, false, true}},
                          {1, 0, {true, false, true, false}},
                          {1, 1, {false, false, true, false}},
                          {1, 2, {false, true, true, true}}};
    for (const auto& k : cases) {
        const Walls w = WallsOf(g, k.r, k.c);
        EXPECT_EQ(w.left, k.walls.left) << k.r << "," << k.c;
        EXPECT_EQ(w.right, k.walls.right) << k.r << "," << k.c;
        EXPECT_EQ(w.up, k.walls.up) << k.r << "," << k.c;
        EXPECT_EQ(w.down, k.walls.down) << k.r << "," << k.c;
    }
    EXPECT_TRUE(IsEntrance(g, 0, 0));
    EXPECT_TRUE(IsEntrance(g, 0, 1));
    EXPECT_FALSE(IsEntrance(g, 0, 2));
    EXPECT_EQ(g.X(0), -12.0f);
    EXPECT_EQ(g.Z(1), 34.0f);

    EXPECT_EQ(StandingTufts({false, false, false, false}), 211);
    EXPECT_EQ(StandingTufts({true, true, true, true}), 121);
    // The seam tufts stand on the down side, so a down wall clears more than an up wall.
    EXPECT_EQ(StandingTufts({false, false, true, false}), 195);
    EXPECT_EQ(StandingTufts({false, false, false, true}), 181);
}

TEST(LevelLayoutRules, InvalidAssetsAreRefused) {
    const char* bad[] = {
        R"({"h": 2, "info": "1,x,1,1"})",   R"({"h": 2, "info": "1,,1,1"})",
        R"({"h": 2, "info": "1,1.5,1,1"})", R"({"h": 0, "info": "1,1"})",
        R"({"h": -1, "info": "1,1"})",      R"({"h": 2, "info": "1,1,1"})",
        R"({"h": 1, "info": "1,-1"})",      R"({"h": 1, "info": "1,39"})",
        R"({"h": "2", "info": "1,1"})",     R"({"info": "1,1"})",
    };
    for (const char* text : bad) EXPECT_THROW(ParseAsset(text), std::exception) << text;
    EXPECT_EQ(ParseAsset(R"({"h": 1, "info": " 3 , 0,38"})").cells, (std::vector<int>{3, 0, 38}));
}

class LevelContentTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const auto loaded = LoadMap(GetParam());
        ASSERT_TRUE(loaded.has_value()) << "no asset for map " << GetParam();
        grid = *loaded;
    }
    Grid grid;
};

TEST_P(LevelContentTest, EveryCellIsReachableFromAnEntrance) {
    const auto reached = ReachableCells(grid);
    ASSERT_FALSE(reached.empty()) << "no open door in row 0";
    ForEachCell(grid, [&](int r, int c) {
        EXPECT_TRUE(reached.count({r, c})) << "cut off: row " << r << " column " << c;
    });
}

TEST_P(LevelContentTest, StandsEnoughTuftsForTheThirdStar) {
    const int tufts = MapTufts(grid);
    const RowLevels levels = MapLevels(grid);
    const long cells =
        std::count_if(grid.cells.begin(), grid.cells.end(), [](int v) { return v > 0; });
    std::printf("map %2d  %2dx%d  cells %2ld  tufts %4d  levels %2d-%2d\n", GetParam(), grid.w,
                grid.h, cells, tufts, levels.min, levels.max);
    EXPECT_GE(tufts, kTuftsForThreeStars);
}

TEST_P(LevelContentTest, KeepsClearOfTheTrolleyStart) {
    const auto trolley = TrolleyStart(GetParam());
    ForEachCell(grid, [&](int r, int c) {
        EXPECT_GE(GapToCell(grid, r, c, trolley), kTrolleyGap) << "row " << r << " column " << c;
    });
}

TEST_P(LevelContentTest, RowsGetHarderAwayFromTheFarmyard) {
    // No row is softer than the one before it, at its softest or at its hardest cell.
    const auto rows = LevelsByRow(grid);
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].min, rows[i - 1].min) << "row " << i;
        EXPECT_GE(rows[i].max, rows[i - 1].max) << "row " << i;
    }
    EXPECT_GT(rows.back().max, rows.front().min) << "every map has some harder grass at the back";
}

TEST_P(LevelContentTest, GridIsTightAroundItsCells) {
    // An empty first or last row or column would only shift the map and its doors.
    auto rowFilled = [&](int r) {
        for (int c = 0; c < grid.w; ++c)
            if (grid.Filled(r, c)) return true;
        return false;
    };
    auto columnFilled = [&](int c) {
        for (int r = 0; r < grid.h; ++r)
            if (grid.Filled(r, c)) return true;
        return false;
    };
    EXPECT_TRUE(rowFilled(0));
    EXPECT_TRUE(rowFilled(grid.h - 1));
    EXPECT_TRUE(columnFilled(0));
    EXPECT_TRUE(columnFilled(grid.w - 1));
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelContentTest, ::testing::Range(1, kMapCount + 1));

TEST(LevelSeries, GrassGetsHarderWithTheMapNumber) {
    std::vector<RowLevels> maps;
    for (int number = 1; number <= kMapCount; ++number) {
        const auto grid = LoadMap(number);
        ASSERT_TRUE(grid.has_value()) << number;
        maps.push_back(MapLevels(*grid));
    }
    // The series is fitted to the bot's pacing (scripts/levels/tune_levels.py):
    // it starts on the softest grass and ends far harder than the middle maps,
    // short of the hardest levels: past 5/3 of the power a campaign's coins buy
    // by then, harder grass slows the car no further (docs/pacing.md).
    EXPECT_EQ(maps.front().min, 1);
    EXPECT_LE(maps.back().max, kMaxGrassLevel);
    EXPECT_GT(maps.back().min, maps[kMapCount / 2].max) << "the last map leaves the middle behind";
    for (size_t i = 1; i < maps.size(); ++i) {
        EXPECT_GE(maps[i].max, maps[i - 1].max) << "map " << i + 1;
        EXPECT_GE(maps[i].min, maps[i - 1].min) << "map " << i + 1;
    }
    EXPECT_GT(maps[kMapCount / 2].min, maps.front().max)
        << "the middle maps leave the first grass behind";
}

TEST(LevelSeries, MostMapsHaveHolesOrNotches) {
    int shaped = 0;
    for (int number = 1; number <= kMapCount; ++number) {
        const auto grid = LoadMap(number);
        ASSERT_TRUE(grid.has_value()) << number;
        shaped += std::count(grid->cells.begin(), grid->cells.end(), 0) > 0 ? 1 : 0;
    }
    EXPECT_GE(shaped, kMapCount * 5 / 6);
}

}  // namespace
