// The player's settings: sound effects, music, vibration and the language drawn.
// A static service beside PlayerState, saved through the same progress store
// (keys "settingSound", "settingMusic", "settingHaptics" as 1/0, default 1, and
// "settingLanguage", "zh" by default or "en").
//
//   if (GameSettings::SoundOn()) sounds.Play(SoundId::Click);
//   GameSettings::SetMusicOn(false);   // saved, then SettingsChgEvent (no payload)
//   EventManager::AddEvent(SettingsChgEvent, this, &MusicCtrl::DoSettingsChg);
//
// Every setter saves at once and tells the bus, so what listens applies the
// change in the same frame; what reads at launch sees the saved value.
#pragma once

#include <string>

class GameSettings {
  public:
    static constexpr const char* kChinese = "zh";
    static constexpr const char* kEnglish = "en";

    static bool SoundOn();
    static bool MusicOn();
    static bool HapticsOn();
    // "zh" or "en"; a stored text that is neither reads as "zh".
    static std::string Language();

    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
    static void SetHapticsOn(bool on);
    // Throws std::invalid_argument for anything but "zh" and "en".
    static void SetLanguage(const std::string& language);

  private:
    static bool Flag(const char* key);
    static void SetFlag(const char* key, bool on);
};
