/*
 * Checks the player's saved progress: defaults, the cache over integer keys, buffs that override
 * levels, star and skin dictionaries kept as JSON text, and the repair of damaged values. The
 * calls go through the static PlayerState to a SQLite file in a temporary folder. Restart drops
 * what is in memory and opens the file again, so what is read afterwards came from disk. Tests
 * that plant bad values write them to the store directly and then restart, so that the next read
 * meets them.
 */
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
        // Power is worked out from the shared upgrade items, which remember their levels, so they
        // have to be cleared together with PlayerState.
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
        // PlayerState was given a raw pointer to the store, so it lets go before the assignment
        // below destroys the old one.
        PlayerState::Reset();
        LevelData::Reset();
        store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dir.path()));
        PlayerState::SetStore(store.get());
        PlayerState::SetLog(&log);
    }
    // Declared before store, so the store is destroyed first, while the folder object still
    // exists.
    TempFolder dir;
    std::unique_ptr<SqlitePreferenceStore> store;
    Log log;
};

TEST_F(PlayerStateTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(PlayerState::GetGameLevel(), 1);
    // Follows from the line above: reading the game level also sets nowStayLevel.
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
    // The base powers of two saw items at level 0: 160 for speed plus 150 for prongs.
    EXPECT_EQ(PlayerState::GetNowPower(), 310);
    EXPECT_TRUE(store->AllEntries().empty());  // reading never writes
}

// The first read finds nothing stored and caches its default of 1. From then on neither another
// default nor a direct write to the store is seen, until a setter replaces both the cached and the
// stored value.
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
    // Must be checked before GetGameLevel, which sets it from the stored level: it is 0 here and 4
    // three lines on. The 2 assigned before the restart was never saved.
    EXPECT_EQ(PlayerState::nowStayLevel, 0);
    EXPECT_FALSE(PlayerState::buffTrunkCap);  // buffs never survive a restart
    EXPECT_EQ(PlayerState::GetGameLevel(), 4);
    EXPECT_EQ(PlayerState::nowStayLevel, 4);
    EXPECT_EQ(PlayerState::GetMoney(), 1234.5f);
    EXPECT_EQ(PlayerState::GetDiamond(), 17);
    EXPECT_EQ(PlayerState::GetNowUseSkinId(), 2);
    EXPECT_FLOAT_EQ(PlayerState::GetTrunkSpeed(), 3 * 0.3f + 6.f);
    // Level 2 adds 240 to the 200 of level 0.
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 440);
    EXPECT_FLOAT_EQ(PlayerState::GetTrolleySpeed(), 5 * 0.3f + 2.f);
    // Level 1 adds 100 to the 150 of level 0.
    EXPECT_EQ(PlayerState::GetTrolleyCapMaxNum(), 250);
    // The exact text matters: no spaces, and the keys in ascending order.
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
    // Neither 1 nor 3 is above the 3 that map 2 already has, so both calls leave the store alone.
    PlayerState::SetLevelStar(2, 1);
    PlayerState::SetLevelStar(2, 3);
    EXPECT_FALSE(store->HasKey("mapInfoGet"));
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(2), 3);

    PlayerState::SetLevelStar(7, 1);
    PlayerState::SetLevelStar(7, 3);
    // A rise writes the whole dictionary from memory, which brings maps 2 and 5 back although the
    // key had been deleted. The order is by map number, not by time of entry.
    EXPECT_EQ(store->GetString("mapInfoGet"), R"({"2":3,"5":2,"7":3})");
}

TEST_F(PlayerStateTest, BuffFlagsAndWhatTheyChange) {
    PlayerState::SetSawNumLev(4);
    PlayerState::SetSawSpeedLev(3);
    // Buff types run from 1 to 5; 6 and 0 lie just outside and must change no flag.
    PlayerState::SetBuffInfo(6, true);
    PlayerState::SetBuffInfo(0, true);
    EXPECT_FALSE(PlayerState::buffSaw || PlayerState::buffTrunkCap || PlayerState::buffMoneyGet ||
                 PlayerState::buffPower || PlayerState::buffTrollyUnLock);

    PlayerState::SetBuffInfo(1, true);
    // The buff hides the real level of 4 instead of replacing it, so switching it off below brings
    // the 4 back.
    EXPECT_EQ(PlayerState::GetSawNumLev(), 99);
    PlayerState::SetBuffInfo(2, true);
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 999999999);
    PlayerState::SetBuffInfo(3, true);
    EXPECT_TRUE(PlayerState::buffMoneyGet);
    PlayerState::SetBuffInfo(4, true);
    EXPECT_EQ(PlayerState::GetSawSpeedLev(), 999);
    // The buffed speed is a value of its own. Putting the buffed level of 999 through the usual
    // formula would give 504.5.
    EXPECT_FLOAT_EQ(PlayerState::GetSawSpeed(), 10.f);  // not 999 * 0.5 + 5
    EXPECT_EQ(PlayerState::GetNowPower(), 999999999);
    EXPECT_TRUE(PlayerState::GetPowerBuffState());
    PlayerState::SetBuffInfo(5, true);
    EXPECT_TRUE(PlayerState::GetTrollyState());

    for (int type = 1; type <= 5; ++type) PlayerState::SetBuffInfo(type, false);
    EXPECT_EQ(PlayerState::GetSawNumLev(), 4);
    EXPECT_EQ(PlayerState::GetSawSpeedLev(), 3);
    // Back to the formula with the saved level: 3 * 0.5 + 5 = 6.5.
    EXPECT_FLOAT_EQ(PlayerState::GetSawSpeed(), 6.5f);
    EXPECT_EQ(PlayerState::GetTrunkCapMaxNum(), 200);
    EXPECT_FALSE(PlayerState::GetTrollyState());
    EXPECT_EQ(store->GetInt("sawNumLev"), 4);  // buffs never touch the saved levels
}

// A damaged star dictionary is copied aside before anything replaces it, the
// player is told once, and the stars it still shows survive; maps below the
// stored level count as won (one star) where the text lost them.
TEST_F(PlayerStateTest, DamagedStarDictionaryIsKeptAsideAndRebuilt) {
    using Stars = PlayerState::MapDic;
    // A stored level of 4 means that maps 1 to 3 were won, so each gets one star when the text
    // yields nothing for it.
    const Stars firstThreeAtOne{{1, 1}, {2, 1}, {3, 1}};
    // Pairs that can still be read keep their stars. In the second case the key "x" is no map
    // number, so its 3 is dropped and map 3 gets its single star from the stored level.
    const std::vector<std::pair<std::string, Stars>> cases = {
        {R"({"1":3,"2":3,"3":3)", {{1, 3}, {2, 3}, {3, 3}}},  // cut short
        {R"({"1":3,"2":1,"x":3})", {{1, 3}, {2, 1}, {3, 1}}},
        {"not json", firstThreeAtOne},
        {"[1,2]", firstThreeAtOne},
        {R"({"1":"3"})", firstThreeAtOne},
        {"null", firstThreeAtOne},
        {std::string(100, '['), firstThreeAtOne},
    };
    for (const auto& [text, expected] : cases) {
        store->SetInt("level", 4);
        store->SetString("mapInfoGet", text);
        // A copy left by the previous case would stay in place, and this case's text would not be
        // found under the plain ".damaged" key.
        store->DeleteKey("mapInfoGet.damaged");
        Restart();
        // This read finds the damage, so the checks on the copy, the rebuilt text and the notice
        // have to come after it.
        EXPECT_EQ(PlayerState::GetMapDic(), expected) << text;
        EXPECT_EQ(store->GetString("mapInfoGet.damaged"), text);
        EXPECT_EQ(PlayerState::DecodeMapDic(store->GetString("mapInfoGet")), expected) << text;
        // Taking the notices also empties the list, which is why the next check finds none.
        EXPECT_EQ(PlayerState::TakeSaveNotices(), std::vector<std::string>{"mapInfoGet"});
        PlayerState::GetMapDic();  // reads the rebuilt text: no second notice
        EXPECT_TRUE(PlayerState::TakeSaveNotices().empty());
    }
    // A second, different damage never overwrites the first copy.
    store->SetString("mapInfoGet", "{{");
    Restart();
    PlayerState::GetMapDic();
    // The last case of the loop left its hundred brackets here, so the new damage goes to a second
    // key instead.
    EXPECT_EQ(store->GetString("mapInfoGet.damaged"), std::string(100, '['));
    EXPECT_EQ(store->GetString("mapInfoGet.damaged2"), "{{");
}

// Eight flipped bytes in the save of a player with all thirty maps won.
TEST_F(PlayerStateTest, FlippedBytesInAThirtyMapSaveLoseNoWonMap) {
    PlayerState::MapDic all;
    for (int map = 1; map <= 30; ++map) all[map] = 3;
    std::string text = PlayerState::EncodeMapDic(all);
    // The byte 0xFF never occurs in valid UTF-8. The encoded text is 202 characters long, so these
    // offsets all fall inside it.
    for (size_t at : {3u, 40u, 41u, 77u, 120u, 121u, 150u, 170u}) text[at] = '\xff';
    // Level 31 means that maps 1 to 30 were won, which gives even an unreadable entry its one
    // star.
    store->SetInt("level", 31);
    store->SetString("mapInfoGet", text);
    Restart();
    int keptAtThree = 0;
    for (int map = 1; map <= 30; ++map) {
        EXPECT_GE(PlayerState::GetLevelMapStarByLevel(map), 1) << map;
        keptAtThree += PlayerState::GetLevelMapStarByLevel(map) == 3;
    }
    // Thirty maps less one for each of the eight changed bytes.
    EXPECT_GE(keptAtThree, 22);
    EXPECT_EQ(store->GetString("mapInfoGet.damaged"), text);
}

// The entry for skin 2 breaks off in the middle of its value and is dropped. Skin 3 is not in the
// text at all, but it is the one in use, so it is added as owned.
TEST_F(PlayerStateTest, DamagedSkinDictionaryKeepsWhatItShowsAndTheSkinInUse) {
    store->SetString("skinGet", R"({"1":true,"2":tru)");
    store->SetInt("nowUseSkinId", 3);
    Restart();
    const PlayerState::SkinDic expected{{"1", true}, {"3", true}};
    EXPECT_EQ(PlayerState::GetSkinDic(), expected);
    EXPECT_EQ(store->GetString("skinGet.damaged"), R"({"1":true,"2":tru)");
    EXPECT_EQ(PlayerState::DecodeSkinDic(store->GetString("skinGet")), expected);
    EXPECT_EQ(PlayerState::TakeSaveNotices(), std::vector<std::string>{"skinGet"});
}

// Values another program (or an old version) stored as another kind: numbers
// read as numbers; the rest is kept aside and the default plays on.
TEST_F(PlayerStateTest, StoredValuesOfAnotherKindReadAsTheirNumberOrAreKeptAside) {
    store->SetInt("money", 120);
    store->SetString("level", "31");
    store->SetFloat("diamond", 5.f);
    store->SetString("carCapLev", "lots");
    // Unlike the 5.0 above, 2.5 is not a whole number, so it cannot serve as a level and the
    // default of 0 is used.
    store->SetFloat("sawNumLev", 2.5f);
    Restart();
    EXPECT_EQ(PlayerState::GetMoney(), 120.f);
    EXPECT_EQ(PlayerState::GetGameLevel(), 31);
    EXPECT_EQ(PlayerState::GetDiamond(), 5);
    EXPECT_EQ(PlayerState::GetCarCapLev(), 0);
    EXPECT_EQ(PlayerState::GetSawNumLev(), 0);
    EXPECT_EQ(store->GetString("carCapLev.damaged"), "lots");
    EXPECT_EQ(store->GetString("sawNumLev.damaged"), "2.5");
    // Only the two values that could not be used give a notice; the three that were converted give
    // none.
    EXPECT_EQ(PlayerState::TakeSaveNotices(), (std::vector<std::string>{"carCapLev", "sawNumLev"}));

    // Money is read as a float, and this shows that unreadable text there is also kept aside and
    // replaced by the default.
    store->SetString("money", "a fortune");
    Restart();
    EXPECT_EQ(PlayerState::GetMoney(), 0.f);
    EXPECT_EQ(store->GetString("money.damaged"), "a fortune");
}

TEST_F(PlayerStateTest, WithoutAStoreEveryReadIsAClearError) {
    // Takes away the store that SetUp had set. Both an integer and a float read must then throw
    // rather than return a default.
    PlayerState::Reset();
    EXPECT_THROW(PlayerState::GetGameLevel(), std::logic_error);
    EXPECT_THROW(PlayerState::GetMoney(), std::logic_error);
}

}  // namespace
