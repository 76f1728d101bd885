/*
 * Pins the upgrade tables and the sums built on them: prices, titles, top levels and power, for
 * fresh and for stored levels. LevelData hands out shared item objects whose levels come from the
 * store through PlayerState, so both are reset around each test. The expected numbers are written
 * out here on their own, so a change to a table must be repeated in this file.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace {

class LevelDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerState::Reset();
        // The items keep the level they have read, so without this a level from one test would
        // show in the next.
        LevelData::Reset();
        PlayerState::SetStore(&store);
    }
    void TearDown() override {
        PlayerState::Reset();
        LevelData::Reset();
    }
    // An in-memory SQLite database lives only as long as its connection, so each test starts with
    // no saved values.
    SqlitePreferenceStore store{":memory:"};
};

int Sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

TEST_F(LevelDataTest, ItemsInPanelOrderWithTheirTablesAndTopLevels) {
    // The top level is not always the last price index: the two items with 40 prices stop at 20,
    // while the others stop at their price count less one, such as 9 for 10 prices.
    struct Row {
        const char* key;
        const char* title;
        size_t prices;
        int maxLev;
        int basePower, upAddPower;
        int firstPrice, lastPrice;
    };
    const std::vector<Row> rows = {
        {"sawNumLev", "齿轮数量升级", 40, 20, 0, 10, 350, 82000},
        {"sawSpeedLev", "齿轮转速升级", 10, 9, 160, 23, 400, 16000},
        {"sawProngsLev", "齿轮齿数升级", 40, 20, 150, 23, 870, 125000},
        {"carSpeedLev", "汽车移速升级", 10, 9, 0, 0, 400, 16000},
        {"carCapLev", "汽车载货量升级", 12, 11, 0, 0, 400, 23000},
        {"trolleySpeedLev", "小火车速度升级", 30, 29, 0, 0, 400, 54650},
        {"trolleyCapLev", "小火车载货量升级", 20, 19, 0, 0, 400, 35400},
    };
    // Must stop the test on failure, because the loop indexes the items by the row number.
    ASSERT_EQ(LevelData::items().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        BaseDataInfo& item = LevelData::upLevelData(r.key);
        // Compares addresses: the panel list and the lookup by key must give one object, so a
        // level raised through one is seen through the other.
        EXPECT_EQ(LevelData::items()[i].get(), &item) << r.key;
        EXPECT_EQ(item.title, r.title);
        EXPECT_EQ(item.priceList->size(), r.prices) << r.key;
        EXPECT_EQ(item.maxLev(), r.maxLev) << r.key;
        EXPECT_EQ(item.basePower, r.basePower) << r.key;
        EXPECT_EQ(item.upAddPower, r.upAddPower) << r.key;
        EXPECT_EQ(item.priceList->front(), r.firstPrice) << r.key;
        EXPECT_EQ(item.priceList->back(), r.lastPrice) << r.key;
        EXPECT_EQ(item.nowLev, -1) << r.key;  // not read until first use
    }
    // Checksums of the full lists, so a mistyped middle entry shows.
    EXPECT_EQ(Sum(*LevelData::sawNumPrice()), 1572640);
    EXPECT_EQ(Sum(*LevelData::sawProngsPrice()), 2722250);
    EXPECT_EQ(Sum(*LevelData::carCapPrice()), 104750);
    EXPECT_EQ(Sum(*LevelData::carSpdPrice()), 61600);
    EXPECT_EQ(Sum(*LevelData::trolleyCapPrice()), 316000);
    EXPECT_EQ(Sum(*LevelData::trolleySpdPrice()), 316000 + 446750);
    EXPECT_EQ(LevelData::grassHardness().size(), 38u);
    EXPECT_EQ(LevelData::grassHardness().front(), 370);
    EXPECT_EQ(LevelData::grassHardness().back(), 1716);
    EXPECT_EQ(Sum(LevelData::grassHardness()), 39596);
}

// Pointers are compared, not contents: the two speed items hold the very same list, while the
// trolley lists are separate objects.
TEST_F(LevelDataTest, SawSpeedAndCarSpeedShareOneList) {
    EXPECT_EQ(LevelData::upLevelData("sawSpeedLev").priceList.get(),
              LevelData::upLevelData("carSpeedLev").priceList.get());
    EXPECT_EQ(LevelData::upLevelData("sawSpeedLev").priceList.get(),
              LevelData::carSpdPrice().get());
    EXPECT_NE(LevelData::trolleySpdPrice().get(), LevelData::trolleyCapPrice().get());
}

TEST_F(LevelDataTest, FreshInstallPricesTitlesAndPower) {
    EXPECT_EQ(LevelData::upLevelData("sawNumLev").GetNeedMoney(), 350);
    EXPECT_EQ(LevelData::upLevelData("sawSpeedLev").GetNeedMoney(), 400);
    EXPECT_EQ(LevelData::upLevelData("carSpeedLev").GetNeedMoney(), 400);
    EXPECT_EQ(LevelData::upLevelData("sawProngsLev").GetNeedMoney(), 870);
    EXPECT_EQ(LevelData::upLevelData("sawNumLev").showTitle(), "齿轮数量升级(+10战力)");
    EXPECT_EQ(LevelData::upLevelData("sawProngsLev").showTitle(), "齿轮齿数升级(+23战力)");
    EXPECT_EQ(LevelData::upLevelData("carSpeedLev").showTitle(), "汽车移速升级");
    // At level 0 only the base powers count: 0 for the number of saws, 160 for speed and 150 for
    // prongs.
    EXPECT_EQ(PlayerState::GetNowPower(), 310);
}

TEST_F(LevelDataTest, LevelsComeFromTheStoreAndPurchasesAreSeenAtOnce) {
    PlayerState::SetValue("sawNumLev", 20);
    PlayerState::SetValue("sawSpeedLev", 9);
    PlayerState::SetValue("sawProngsLev", 20);
    // Base plus level times gain for each saw item: 0 + 20 * 10 = 200, 160 + 9 * 23 = 367 and 150
    // + 20 * 23 = 610, together 1177.
    EXPECT_EQ(PlayerState::GetNowPower(), 1177);
    BaseDataInfo& speed = LevelData::upLevelData("sawSpeedLev");
    EXPECT_EQ(speed.GetAddPower(), 367);
    EXPECT_EQ(speed.GetNeedMoney(), 16000);  // the top level's price is shown, never paid
    EXPECT_EQ(speed.showTitle(), "齿轮转速升级(+23战力)");

    BaseDataInfo& saws = LevelData::upLevelData("sawNumLev");
    saws.nowLev = 5;  // the panel raises the shared item, then saves
    saws.SetNowLev(saws.nowLev);
    EXPECT_EQ(store.GetInt("sawNumLev"), 5);
    // Going from level 20 to 5 takes away 15 * 10 = 150.
    EXPECT_EQ(PlayerState::GetNowPower(), 1177 - 150);

    // The level is the caller's to raise: SetNowLev alone only saves.
    saws.SetNowLev(6);
    EXPECT_EQ(saws.nowLev, 5);
}

TEST_F(LevelDataTest, OutOfTableLookupsThrow) {
    EXPECT_THROW(LevelData::upLevelData("SawNumLev"), std::out_of_range);
    BaseDataInfo& cap = LevelData::upLevelData("carCapLev");
    // The table has 12 prices, so index 12 is one past its end: the price lookup throws, while the
    // title still works and says the item is at full level.
    cap.nowLev = 12;
    EXPECT_THROW(cap.GetNeedMoney(), std::out_of_range);
    EXPECT_EQ(cap.showTitle(), "汽车载货量升级(已满级)");
    EXPECT_THROW(LevelData::grassHardness().at(38), std::out_of_range);
}

}  // namespace
