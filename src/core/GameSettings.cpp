/*
 * Keeps three on/off switches and a language in PlayerState, whose caches answer repeated reads.
 * The switches share Flag and SetFlag, while the language is checked on both sides: a bad stored
 * text is replaced on reading, a bad argument is refused on writing.
 */
#include "core/GameSettings.h"

#include <stdexcept>

#include "core/GameEvents.h"
#include "core/PlayerState.h"

namespace {

constexpr const char* kSoundKey = "settingSound";
constexpr const char* kMusicKey = "settingMusic";
constexpr const char* kHapticsKey = "settingHaptics";
constexpr const char* kLanguageKey = "settingLanguage";

bool KnownLanguage(const std::string& language) {
    return language == GameSettings::kChinese || language == GameSettings::kEnglish;
}

}  // namespace

// Any nonzero number counts as on, and a key never stored reads as 1.
bool GameSettings::Flag(const char* key) {
    return PlayerState::GetValue(key, 1) != 0;
}

void GameSettings::SetFlag(const char* key, bool on) {
    PlayerState::SetValue(key, on ? 1 : 0);
    EventManager::DispatchEvent(SettingsChgEvent);
}

bool GameSettings::SoundOn() {
    return Flag(kSoundKey);
}
bool GameSettings::MusicOn() {
    return Flag(kMusicKey);
}
bool GameSettings::HapticsOn() {
    return Flag(kHapticsKey);
}

std::string GameSettings::Language() {
    const std::string language = PlayerState::GetText(kLanguageKey, kChinese);
    return KnownLanguage(language) ? language : kChinese;
}

void GameSettings::SetSoundOn(bool on) {
    SetFlag(kSoundKey, on);
}
void GameSettings::SetMusicOn(bool on) {
    SetFlag(kMusicKey, on);
}
void GameSettings::SetHapticsOn(bool on) {
    SetFlag(kHapticsKey, on);
}

void GameSettings::SetLanguage(const std::string& language) {
    // Checked before the write, so a refused language changes nothing and sends no event.
    if (!KnownLanguage(language))
        throw std::invalid_argument("unknown language \"" + language + "\" (zh or en)");
    PlayerState::SetText(kLanguageKey, language);
    // Sent after the text is stored, because listeners read Language() back.
    EventManager::DispatchEvent(SettingsChgEvent);
}
