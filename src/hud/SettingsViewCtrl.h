// The settings view, opened by the HUD's gear button: sound effects, music and
// vibration on or off, the language drawn (中文 / English) and the user
// agreement. Like the other views it holds the car while it is open.
//
//   auto* view = obj->AddComponent<SettingsViewCtrl>();    // hides itself at start
//   view->soundBtn = {image, caption};  ...  view->languageText = caption;
//   gearButton->Bind([view] { view->OpenView(); });
//   soundButton->Bind([view] { view->SoundBtnClick(); });
//
// Every button changes the setting at once through GameSettings (saved, and
// told on the bus as "SettingsChgEvent"); the buttons redraw from the settings
// whenever they change, whoever changed them.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class UiImage;
class UiLabel;

class SettingsViewCtrl : public Component {
  public:
    struct Toggle {
        UiImage* image = nullptr;  // coloured on or off
        UiLabel* text = nullptr;   // "开" / "关"
    };
    Toggle soundBtn, musicBtn, hapticsBtn;
    UiLabel* languageText = nullptr;                     // the language drawn, in its own words
    Vec4 onColor{1.f}, offColor{0.5f, 0.5f, 0.5f, 1.f};  // a toggle's button

    void Start() override;
    void OpenView();
    void CloseView();
    void SoundBtnClick();
    void MusicBtnClick();
    void HapticsBtnClick();
    void LanguageBtnClick();

    bool shown() const;

  private:
    void DoSettingsChg();
    void ShowToggle(const Toggle& t, bool on) const;
};
