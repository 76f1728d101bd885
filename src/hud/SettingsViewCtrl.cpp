/*
 * Draws the player's settings and flips them on a click. A click handler only writes the opposite
 * value to GameSettings and touches no widget; the redraw comes back through SettingsChgEvent, so
 * DoSettingsChg is the single place that sets colours and captions. Opening and closing also
 * switch movement through MoveStateEvent, false on opening and true on closing.
 */
#include "hud/SettingsViewCtrl.h"

#include "core/GameEvents.h"
#include "core/GameSettings.h"
#include "core/GameTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

void SettingsViewCtrl::Start() {
    EventManager::AddEvent(SettingsChgEvent, this, &SettingsViewCtrl::DoSettingsChg);
    DoSettingsChg();
    gameObject().SetActive(false);
}

void SettingsViewCtrl::OpenView() {
    // A repeated open must not send a second MoveStateEvent.
    if (shown()) return;
    EventManager::DispatchEvent(MoveStateEvent, false);
    DoSettingsChg();
    gameObject().SetActive(true);
}

void SettingsViewCtrl::CloseView() {
    // Closing a hidden view would otherwise release the car while another view may still be
    // holding it.
    if (!shown()) return;
    EventManager::DispatchEvent(MoveStateEvent, true);
    gameObject().SetActive(false);
}

void SettingsViewCtrl::SoundBtnClick() {
    GameSettings::SetSoundOn(!GameSettings::SoundOn());
}

void SettingsViewCtrl::MusicBtnClick() {
    GameSettings::SetMusicOn(!GameSettings::MusicOn());
}

void SettingsViewCtrl::HapticsBtnClick() {
    GameSettings::SetHapticsOn(!GameSettings::HapticsOn());
}

void SettingsViewCtrl::LanguageBtnClick() {
    // A language other than Chinese, whatever it is, switches to Chinese.
    const bool chinese = GameSettings::Language() == GameSettings::kChinese;
    GameSettings::SetLanguage(chinese ? GameSettings::kEnglish : GameSettings::kChinese);
}

bool SettingsViewCtrl::shown() const {
    return gameObject().activeSelf();
}

void SettingsViewCtrl::DoSettingsChg() {
    ShowToggle(soundBtn, GameSettings::SoundOn());
    ShowToggle(musicBtn, GameSettings::MusicOn());
    ShowToggle(hapticsBtn, GameSettings::HapticsOn());
    // Each language is named in its own words, so a player lost in the other one finds theirs.
    if (languageText)
        languageText->SetText(GameSettings::Language() == GameSettings::kEnglish ? "English"
                                                                                 : "中文");
}

void SettingsViewCtrl::ShowToggle(const Toggle& t, bool on) const {
    if (t.image) t.image->SetColor(on ? onColor : offColor);
    if (t.text) t.text->SetText(GameTexts::Show(on ? "开" : "关"));
}
