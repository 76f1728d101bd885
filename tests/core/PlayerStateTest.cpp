#include <gtest/gtest.h>

#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "platform/base/Log.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

class PlayerStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerState::Reset();
        LevelData::Reset();
        store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dir.path()));
        PlayerState::SetStore(store.get());
        PlayerState::SetLog(&log);
    }
    void TearDown() override {
        PlayerState::Reset();
        LevelData::Reset();
    }
    // A new process: the cache and flags are gone, the file stays.
    void Restart() {
        PlayerState::Reset();
        LevelData::Reset();
        store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dir.path()));
        PlayerState::SetStore(store.get());
        PlayerState::SetLog(&log);
    }
    TempFolder dir;
    std::unique_ptr<SqlitePreferenceStore> store;
    Log log;
};

TEST_F(PlayerStateTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(PlayerState::GetGameLevel(), 1);
    EXPECT_EQ(PlayerState::nowStayLevel, 1);
    EXPECT_EQ(PlayerState::GetMoney(), 0.f);
    EXPECT_EQ(PlayerState::GetDiamond(), 0);
    EXPECT_EQ(PlayerState::GetNowUseSkinId(), 0);
    for (const auto& item : LevelData::items()) EXPECT_EQ(PlayerState::GetValue(item->keyId, 0), 0);
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(1), 0);
    EXPECT_TRUE(PlayerState::GetSkinDic().empty());
    EXPECT_FLOAT_EQ(PlayerState::GetTrunkSpeed(), 6.f);
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 200);
    EXPECT_EQ(PlayerState::GetTrolleyCapMaxNum(), 150);
    EXPECT_FLOAT_EQ(PlayerState::GetTrolleySpeed(), 2.f);
    EXPECT_FLOAT_EQ(PlayerState::GetSawSpeed(), 5.f);
    EXPECT_EQ(PlayerState::GetNowPower(), 310);
    EXPECT_TRUE(store->AllEntries().empty());  // reading never writes
}

TEST_F(PlayerStateTest, IntegerKeysAreCachedIncludingTheirDefault) {
    EXPECT_EQ(PlayerState::GetValue("level", 1), 1);
    EXPECT_EQ(PlayerState::GetValue("level", 5), 1);  // the cached default wins
    store->SetInt("level", 9);  // behind the cache's back: not seen in this run
    EXPECT_EQ(PlayerState::GetGameLevel(), 1);
    PlayerState::SetGameLevel(3);
    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_EQ(PlayerState::GetGameLevel(), 3);
}

TEST_F(PlayerStateTest, ProgressSurvivesARestart) {
    PlayerState::SetGameLevel(4);
    PlayerState::SetMoney(1234.5f);
    PlayerState::SetDiamond(17);
    PlayerState::SetNowUseSkinId(2);
    PlayerState::SetCarSpeedLev(3);
    PlayerState::SetCarCapLev(2);
    PlayerState::SetTrolleySpeedLev(5);
    PlayerState::SetTrolleyCapLev(1);
    PlayerState::SetSkinDic({{"0", true}, {"1", false}, {"2", true}});
    PlayerState::SetLevelStar(1, 3);
    PlayerState::SetLevelStar(2, 1);
    PlayerState::nowStayLevel = 2;
    PlayerState::SetBuffInfo(2, true);
    Restart();
    EXPECT_EQ(PlayerState::nowStayLevel, 0);
    EXPECT_FALSE(PlayerState::buffTrunkCap);  // buffs never survive a restart
    EXPECT_EQ(PlayerState::GetGameLevel(), 4);
    EXPECT_EQ(PlayerState::nowStayLevel, 4);
    EXPECT_EQ(PlayerState::GetMoney(), 1234.5f);
    EXPECT_EQ(PlayerState::GetDiamond(), 17);
    EXPECT_EQ(PlayerState::GetNowUseSkinId(), 2);
    EXPECT_FLOAT_EQ(PlayerState::GetTrunkSpeed(), 3 * 0.3f + 6.f);
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 440);
    EXPECT_FLOAT_EQ(PlayerState::GetTrolleySpeed(), 5 * 0.3f + 2.f);
    EXPECT_EQ(PlayerState::GetTrolleyCapMaxNum(), 250);
    EXPECT_EQ(store->GetString("skinGet"), R"({"0":true,"1":false,"2":true})");
    EXPECT_EQ(store->GetString("mapInfoGet"), R"({"1":3,"2":1})");
    EXPECT_EQ(PlayerState::GetSkinDic(),
              (PlayerState::SkinDic{{"0", true}, {"1", false}, {"2", true}}));
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(1), 3);
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(2), 1);
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(3), 0);
}

TEST_F(PlayerStateTest, StarsOnlyEverRise) {
    PlayerState::SetLevelStar(5, 2);
    PlayerState::SetLevelStar(2, 3);
    store->DeleteKey("mapInfoGet");  // would come back only if a write happened
    PlayerState::SetLevelStar(2, 1);
    PlayerState::SetLevelStar(2, 3);
    EXPECT_FALSE(store->HasKey("mapInfoGet"));
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(2), 3);

    PlayerState::SetLevelStar(7, 1);
    PlayerState::SetLevelStar(7, 3);
    EXPECT_EQ(store->GetString("mapInfoGet"), R"({"2":3,"5":2,"7":3})");
}

TEST_F(PlayerStateTest, BuffFlagsAndWhatTheyChange) {
    PlayerState::SetSawNumLev(4);
    PlayerState::SetSawSpeedLev(3);
    PlayerState::SetBuffInfo(6, true);
    PlayerState::SetBuffInfo(0, true);
    EXPECT_FALSE(PlayerState::buffSaw || PlayerState::buffTrunkCap || PlayerState::buffMoneyGet ||
                 PlayerState::buffPower || PlayerState::buffTrollyUnLock);

    PlayerState::SetBuffInfo(1, true);
    EXPECT_EQ(PlayerState::GetSawNumLev(), 99);
    PlayerState::SetBuffInfo(2, true);
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 999999999);
    PlayerState::SetBuffInfo(3, true);
    EXPECT_TRUE(PlayerState::buffMoneyGet);
    PlayerState::SetBuffInfo(4, true);
    EXPECT_EQ(PlayerState::GetSawSpeedLev(), 999);
    EXPECT_FLOAT_EQ(PlayerState::GetSawSpeed(), 10.f);  // not 999 * 0.5 + 5
    EXPECT_EQ(PlayerState::GetNowPower(), 999999999);
    EXPECT_TRUE(PlayerState::GetPowerBuffState());
    PlayerState::SetBuffInfo(5, true);
    EXPECT_TRUE(PlayerState::GetTrollyState());

    for (int type = 1; type <= 5; ++type) PlayerState::SetBuffInfo(type, false);
    EXPECT_EQ(PlayerState::GetSawNumLev(), 4);
    EXPECT_EQ(PlayerState::GetSawSpeedLev(), 3);
    EXPECT_FLOAT_EQ(PlayerState::GetSawSpeed(), 6.5f);
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 200);
    EXPECT_FALSE(PlayerState::GetTrollyState());
    EXPECT_EQ(store->GetInt("sawNumLev"), 4);  // buffs never touch the saved levels
}

TEST_F(PlayerStateTest, DamagedDictionaryTextsReadAsEmptyWithOneLogLine) {
    const std::vector<std::string> bad = {"not json",      "[1,2]",
                                          "{\"1\":\"3\"}", "{\"x\":3}",
                                          "{\"1\":2.5}",   "{\"1\":99999999999}",
                                          "null",          std::string(100, '[')};
    for (const auto& text : bad) {
        store->SetString("skinGet", text);
        store->SetString("mapInfoGet", text);
        const size_t before = log.AllLines().size();
        EXPECT_TRUE(PlayerState::GetSkinDic().empty()) << text;
        EXPECT_TRUE(PlayerState::GetMapDic().empty()) << text;
        EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(1), 0) << text;
        EXPECT_EQ(log.AllLines().size(), before + 2) << text;
    }
    // The damaged text is replaced by the next good write.
    PlayerState::SetLevelStar(1, 2);
    EXPECT_EQ(store->GetString("mapInfoGet"), R"({"1":2})");
}

TEST_F(PlayerStateTest, WithoutAStoreEveryReadIsAClearError) {
    PlayerState::Reset();
    EXPECT_THROW(PlayerState::GetGameLevel(), std::logic_error);
    EXPECT_THROW(PlayerState::GetMoney(), std::logic_error);
}

}  // namespace
