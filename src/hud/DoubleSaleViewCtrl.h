// The double-sale offer: a rewarded video makes the sale zone pay double
// until the car leaves it. The popup stops the car, carries a big ad, and
// shows its close button only after 3 seconds (at once in audit mode).
//
//   auto* offer = obj->AddComponent<DoubleSaleViewCtrl>();
//   offer->closeBtn = close;                        // hides itself at start
//   EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
#pragma once

#include "platform/scene/Component.h"

class GameObject;

class DoubleSaleViewCtrl : public Component {
  public:
    static constexpr float kCloseBtnDelay = 3.f;  // seconds before the close button shows

    GameObject* closeBtn = nullptr;

    void Start() override;
    void OpenView();
    void AdBtnClick();
    void CloseView();

    bool shown() const;

  private:
    void ShowCloseBtn();
    void DoAdOut();
};
