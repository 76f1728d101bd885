/*
 * Counts down one buff type and swaps its video button for the clock. A watched video sets the
 * buff's flag and dispatches BuyBuffEvent, which comes back to StartUseBuff like a purchase made
 * elsewhere. The coroutine and Update both end in StopCountDown, so the flag, the display and
 * BuffOverEvent stay in step.
 */
#include "hud/BuffShowItemCtrl.h"

#include <cstdio>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLabel.h"

void BuffShowItemCtrl::Start() {
    EventManager::AddEvent(BuyBuffEvent, this, &BuffShowItemCtrl::StartUseBuff);
    ShowState();
}

void BuffShowItemCtrl::OnEnable() {
    // A countdown cut off while the item was hidden goes on where it stopped.
    if (started() && _countDownTime > 0 && _countDownCor == 0) StartCountDown();
}

void BuffShowItemCtrl::OnDisable() {
    _countDownCor = 0;  // the scene ends an owner's sequences when it is hidden
}

void BuffShowItemCtrl::Update() {
    if (_countDownCor == 0 || PlayerState::GetBuffInfo(type)) return;
    // Stopped first, because StopCountDown clears the id this call needs.
    StopCoroutine(_countDownCor);
    StopCountDown();
}

void BuffShowItemCtrl::ShowState() {
    if (adBtn) adBtn->SetActive(_countDownTime == 0);
    if (countDownObj) countDownObj->SetActive(_countDownTime != 0);
}

void BuffShowItemCtrl::StartUseBuff(int type_) {
    if (type_ != type) return;
    // A running coroutine reads this same member, so a second purchase lengthens it instead of
    // starting another: 100 seconds left become 280.
    _countDownTime += _addTime;
    ShowState();
    if (_countDownCor == 0)
        StartCountDown();
    else if (countDownText)
        countDownText->SetText(FormatCountDown(_countDownTime));  // the sum shows at once
}

void BuffShowItemCtrl::StartCountDown() {
    _countDownCor = StartCoroutine(CountDown());
}

Routine BuffShowItemCtrl::CountDown() {
    // Zero still counts, so "00:00" stands for a second; 180 passes through 181 waits before the
    // value reaches -1 and the loop ends.
    while (_countDownTime >= 0) {
        if (countDownText) countDownText->SetText(FormatCountDown(_countDownTime));
        co_await WaitSeconds{1.f};
        _countDownTime -= 1;
    }
    StopCountDown();
}

void BuffShowItemCtrl::StopCountDown() {
    PlayerState::SetBuffInfo(type, false);
    _countDownCor = 0;
    // Also lifts the -1 left by the loop back to the idle 0 that ShowState tests for.
    _countDownTime = 0;
    ShowState();
    EventManager::DispatchEvent(BuffOverEvent, type);
}

void BuffShowItemCtrl::OnAdBtnClick() {
    AdCtrl::showVideoAd([this] { BuyBuff(); });
}

void BuffShowItemCtrl::BuyBuff() {
    // The flag must be set before the event starts the countdown, as Update ends any countdown
    // whose flag is off.
    PlayerState::SetBuffInfo(type, true);
    EventManager::DispatchEvent(BuyBuffEvent, type);
}

std::string BuffShowItemCtrl::FormatCountDown(int seconds) {
    char text[32];
    // 185 seconds give "03:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
