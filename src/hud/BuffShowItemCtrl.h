// A buff item of the HUD for one buff type: a video button while the buff is
// idle, a "mm:ss" countdown while it runs. Every purchase of the type (here or
// in the offer popup) adds 180 seconds; when the countdown passes zero the
// buff's flag is cleared and "BuffOverEvent" is dispatched. A flag cleared
// elsewhere (a map build locks the trolley again) ends the countdown the same
// way, in the frame it happens.
//
//   auto* item = obj->AddComponent<BuffShowItemCtrl>();
//   item->type = 2;  item->adBtn = ...;  item->countDownObj = ...;
//   item->countDownText = label;
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

class GameObject;
class UiLabel;

class BuffShowItemCtrl : public Component {
  public:
    int type = 1;  // buff type 1..5
    GameObject* adBtn = nullptr;
    GameObject* countDownObj = nullptr;
    UiLabel* countDownText = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StartUseBuff(int type_);
    void OnAdBtnClick();

    // "{0:D2}:{1:D2}" of minutes and seconds; minutes past 99 take three digits.
    static std::string FormatCountDown(int seconds);
    // For the automation report ("buffs"): seconds on the countdown.
    int left() const { return _countDownTime; }
    bool running() const { return _countDownCor != 0; }

  private:
    void ShowState();
    void StartCountDown();
    Routine CountDown();
    void StopCountDown();
    void BuyBuff();

    int _countDownTime = 0;               // seconds left; 0 when idle
    uint64_t _countDownCor = 0;           // the running countdown; 0 when none
    static constexpr int _addTime = 180;  // seconds per purchase
};
