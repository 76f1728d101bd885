// Reading a level asset: the derived columns and cells, and the faults that
// make the game refuse a map file.
#include <gtest/gtest.h>

#include "level/LevelInfoData.h"

namespace {

// Checks how LevelInfoData turns JSON text into a map: `h` is the row count, `info` a comma list
// of cells, w() the entries divided by the rows and outArr() the parsed numbers. Here six entries
// in 2 rows give 3 columns, and spaces or a plus sign around a number are accepted. FromJson
// returns an empty result for a map it refuses and puts the reason into `fault`.
TEST(LevelInfoDataTest, ReadsCellsAndColumns) {
    std::string fault;
    const auto data = LevelInfoData::FromJson(R"({"h": 2, "info": " 1, 1,0 ,2,2,+2 "})", fault);
    ASSERT_TRUE(data) << fault;
    EXPECT_EQ(data->w(), 3);
    EXPECT_EQ(data->outArr(), (std::vector<int32_t>{1, 1, 0, 2, 2, 2}));
}

// Sets the fields directly, past the checks of FromJson, so w() itself must cope with an empty
// list and with zero rows, where a division would fail.
TEST(LevelInfoDataTest, EmptyCellListHasNoColumns) {
    LevelInfoData data;
    data.h = 3;
    EXPECT_EQ(data.w(), 0);
    EXPECT_TRUE(data.outArr().empty());
    data.info = "1,2,3";
    data.h = 0;
    EXPECT_EQ(data.w(), 0);
}

// Ones(3) is "1,1,1"; a count below 1 still gives "1".
std::string Ones(int count) {
    std::string out = "1";
    for (int i = 1; i < count; ++i) out += ",1";
    return out;
}

TEST(LevelInfoDataTest, RefusesBrokenMapsSayingWhy) {
    // Each text is paired with a part of the expected reason; entries count from 0. The size cases
    // go one step over a limit: 16 rows of 17 are within 32 both ways, so just the cell total,
    // 272, can refuse them.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"h": 0, "info": "1"})", "\"h\" is 0"},
        {R"({"h": -2, "info": "1,1"})", "\"h\" is -2"},
        {R"({"h": 2, "info": "1,1,1"})", "3 entries are not a whole number of 2 rows"},
        {R"({"h": 1, "info": "1,-1"})", "entry 1 is negative"},
        {R"({"h": 1, "info": "1,,1"})", "entry 1 \"\" is not an integer"},
        {R"({"h": 1, "info": "1;2"})", "entry 0 \"1;2\" is not an integer"},
        {R"({"h": 1, "info": "1.5"})", "not an integer"},
        {R"({"h": 1, "info": "99999999999"})", "not an integer"},
        {R"({"h": 1, "info": ""})", "entry 0 \"\" is not an integer"},
        {R"({"h": 1, "info": "38,39"})", "entry 1 is grass level 39, above 38"},
        {R"({"h": "2", "info": "1,1"})", "\"h\" is missing or not an integer"},
        {R"({"h": 2.5, "info": "1,1"})", "\"h\" is missing or not an integer"},
        {R"({"h": 1, "info": [1]})", "\"info\" is missing or not text"},
        {R"({"h": 1})", "\"info\" is missing"},
        {"h=1", "not a JSON object"},
        {R"({"h": 2, "info": "0,0,0,0"})", "no cell has grass"},
        {R"({"h": 33, "info": ")" + Ones(33) + "\"}", "33 rows, more than 32"},
        {R"({"h": 1, "info": ")" + Ones(33) + "\"}", "33 columns, more than 32"},
        {R"({"h": 16, "info": ")" + Ones(17 * 16) + "\"}", "272 cells, more than 256"},
        {R"({"h": 1, "info": "1", "pad": ")" + std::string(70000, ' ') + "\"}",
         "more than a map's"},
    };
    for (const auto& [text, want] : cases) {
        std::string fault;
        EXPECT_FALSE(LevelInfoData::FromJson(text, fault)) << text;
        EXPECT_NE(fault.find(want), std::string::npos) << text << " -> " << fault;
    }
}

}  // namespace
