/*
 * Runs one reward box from closed to open. A free box pays at once, one marked for video pays from
 * the ad callback, and both paths end in DoOpenBox. The two flags hold the state, and BindShowInfo
 * redraws from them.
 */
#include "hud/BoxCellCtrl.h"

#include <string>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "hud/BoxCellBtnCtrl.h"
#include "platform/base/GameRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLabel.h"

void BoxCellCtrl::OpenBox() {
    if (_isOpen) return;
    if (!_isAd)
        DoOpenBox();
    else
        AdCtrl::showVideoAd([this] { DoOpenBox(); });
}

void BoxCellCtrl::DoOpenBox() {
    const int coins = random().Range(kMinCoins, kMaxCoins + 1);
    if (getCoinText) getCoinText->SetText(std::to_string(coins));
    // Set before OpenBoxEvent goes out: the view's handler looks for boxes still closed and must
    // not count this one.
    _isOpen = true;
    BindShowInfo();
    EventManager::DispatchEvent(OpenBoxEvent, index);
    EventManager::DispatchEvent(MoneyChgEvent, static_cast<float>(coins));
}

void BoxCellCtrl::InitCellInfo() {
    _isAd = false;
    _isOpen = false;
    BindShowInfo();
}

void BoxCellCtrl::ChgAdState(bool isAd_) {
    _isAd = isAd_;
    if (!_isOpen) BindShowInfo();
}

void BoxCellCtrl::BindShowInfo() {
    if (boxShow) boxShow->SetActive(!_isOpen);
    if (coinShow) coinShow->SetActive(_isOpen);
    if (!_isOpen && cellBtnCtrl) cellBtnCtrl->ChgForAd(_isAd);
}
