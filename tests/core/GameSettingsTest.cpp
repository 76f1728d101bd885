/*
 * Checks sound, music, haptics and language against a real SQLite file: their defaults, saving,
 * the change event and their return after a restart. PlayerState holds the store, and a listener
 * on the bus counts change events in a field. Both are static, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameEvents.h"
#include "core/GameSettings.h"
#include "core/PlayerState.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

class GameSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EventManager::Reset();
        Restart();
        EventManager::AddEvent(SettingsChgEvent, this, "count", [this] { ++changes; });
    }
    void TearDown() override {
        PlayerState::Reset();
        EventManager::Reset();
    }
    // A new process: the caches are gone, the file stays.
    void Restart() {
        // Comes first because PlayerState was handed a raw pointer to the store that the next line
        // destroys.
        PlayerState::Reset();
        store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dir.path()));
        PlayerState::SetStore(store.get());
    }
    // Declared before store, so the store is destroyed first, while the folder object still
    // exists.
    TempFolder dir;
    std::unique_ptr<SqlitePreferenceStore> store;
    int changes = 0;
};

TEST_F(GameSettingsTest, AFreshSaveHasEverythingOnInChineseAndWritesNothing) {
    EXPECT_TRUE(GameSettings::SoundOn());
    EXPECT_TRUE(GameSettings::MusicOn());
    EXPECT_TRUE(GameSettings::HapticsOn());
    EXPECT_EQ(GameSettings::Language(), "zh");
    EXPECT_TRUE(store->AllEntries().empty());
}

TEST_F(GameSettingsTest, EverySetterSavesTellsTheBusAndSurvivesARestart) {
    GameSettings::SetSoundOn(false);
    GameSettings::SetMusicOn(false);
    GameSettings::SetHapticsOn(false);
    GameSettings::SetLanguage("en");
    EXPECT_EQ(changes, 4);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store->GetInt("settingSound", -1), 0);
    EXPECT_EQ(store->GetString("settingLanguage"), "en");

    Restart();
    EXPECT_FALSE(GameSettings::SoundOn());
    EXPECT_FALSE(GameSettings::MusicOn());
    EXPECT_FALSE(GameSettings::HapticsOn());
    EXPECT_EQ(GameSettings::Language(), "en");

    GameSettings::SetMusicOn(true);
    Restart();
    EXPECT_TRUE(GameSettings::MusicOn());
    EXPECT_FALSE(GameSettings::SoundOn());
}

TEST_F(GameSettingsTest, AnUnknownLanguageIsRefusedAndADamagedOneReadsAsChinese) {
    GameSettings::SetLanguage("en");
    EXPECT_THROW(GameSettings::SetLanguage("fr"), std::invalid_argument);
    EXPECT_EQ(GameSettings::Language(), "en");
    // Only the accepted "en" counts; the refused "fr" sends no event.
    EXPECT_EQ(changes, 1);

    // Written straight to the store, past the check in SetLanguage that would refuse it.
    store->SetString("settingLanguage", "klingon");
    Restart();
    EXPECT_EQ(GameSettings::Language(), "zh");
}

}  // namespace
