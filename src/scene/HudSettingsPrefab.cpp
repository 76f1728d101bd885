// The settings view and the HUD's gear button that opens it: one row per
// setting (its name at the left, its button at the right) and the user
// agreement's button at the bottom.
#include <string>

#include "hud/SettingsViewCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/AgreementButtonPrefab.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

namespace {

// One row: the setting's name and its button; returns the button.
UiButton* SettingRow(Scene& scene, GameObject* window, const char* btnName, const char* title,
                     float y, std::function<void()> click) {
    const float left = -kPopup.x * 0.5f + 60.f;
    UiLabel* name = Label(scene, window, std::string(btnName) + "Title", kSettingsNameSize,
                          {left + kSettingsNameSize.x * 0.5f, y}, title, kFont, kTextDark);
    name->SetAlignment(TextAlign::Left);
    const Vec2 at{kPopup.x * 0.5f - kWideBtn.x * 0.5f - 60.f, y};
    return Button(scene, window, btnName, kWideBtn, at, kCoinBtn, " ", std::move(click));
}

SettingsViewCtrl::Toggle ToggleOf(UiButton* button) {
    return {button->gameObject().GetComponent<UiImage>(), Caption(button)};
}

}  // namespace

SettingsViewCtrl* MakeSettingsView(Scene& scene, GameObject* parent) {
    GameObject* view = ScreenRect(scene, parent, "SettingsView");
    auto* ctrl = view->AddComponent<SettingsViewCtrl>();
    ctrl->onColor = kCoinBtn;
    ctrl->offColor = kLocked;
    GameObject* window = ViewWindow(scene, view, kPopup, "设置");
    CloseButton(scene, window, kPopup, [ctrl] { ctrl->CloseView(); });
    float y = kSettingsFirstRowY;
    ctrl->soundBtn = ToggleOf(
        SettingRow(scene, window, "SoundBtn", "音效", y, [ctrl] { ctrl->SoundBtnClick(); }));
    y += kSettingsRowStepY;
    ctrl->musicBtn = ToggleOf(
        SettingRow(scene, window, "MusicBtn", "音乐", y, [ctrl] { ctrl->MusicBtnClick(); }));
    y += kSettingsRowStepY;
    ctrl->hapticsBtn = ToggleOf(
        SettingRow(scene, window, "HapticsBtn", "振动", y, [ctrl] { ctrl->HapticsBtnClick(); }));
    y += kSettingsRowStepY;
    UiButton* language =
        SettingRow(scene, window, "LanguageBtn", "语言", y, [ctrl] { ctrl->LanguageBtnClick(); });
    language->gameObject().GetComponent<UiImage>()->SetColor(kPlainBtn);
    ctrl->languageText = Caption(language);
    y += kSettingsRowStepY;
    MakeAgreementButton(scene, window, {0.f, y});
    return ctrl;
}

UiButton* MakeSettingsButton(Scene& scene, GameObject* parent) {
    UiButton* gear =
        Button(scene, parent, "SettingsBtn", Vec2(kGearSize), kGearPos, kGearBack, "", {});
    Pin(&gear->gameObject(), kTopRight);
    gear->gameObject().GetComponent<UiImage>()->SetSprite("gear_circle");
    // A ring and a hub read as a gear until the icons are drawn.
    Image(scene, &gear->gameObject(), "Ring", Vec2(kGearSize * 0.62f), {0.f, 0.f}, "gear_ring",
          kTextLight);
    Image(scene, &gear->gameObject(), "Hub", Vec2(kGearSize * 0.22f), {0.f, 0.f}, "gear_dot",
          kTextLight);
    return gear;
}
