// The notice that progress is not being saved: a red banner under the top bar
// that stays while the store cannot write (read-only, full, locked, damaged)
// and goes once a write gets through again. When saved data had to be kept
// aside and rebuilt, the banner says so for a few seconds, once.
//
//   auto* notice = holder->AddComponent<SaveNoticeCtrl>();   // holder stays active
//   notice->banner = bannerObject;   notice->bannerText = label;
//
// It polls PlayerState every frame (a lock and a copy: no disk).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/PreferenceStore.h"

class GameObject;
class UiLabel;

class SaveNoticeCtrl : public Component {
  public:
    GameObject* banner = nullptr;
    UiLabel* bannerText = nullptr;
    float _recoveredShowTime = 8.f;  // seconds the "kept aside" message stays

    void Update() override;

    // What the banner says for a store in trouble ("" when it is fine).
    static std::string FailureText(const StoreHealth& health);
    static const char* RecoveredText();

  private:
    void Show(const std::string& text);

    float _recoveredLeft = 0.f;  // seconds
};
