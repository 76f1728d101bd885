/*
 * Offers doubled sales in return for a video and holds the car while the offer is up. OpenView
 * stops the car, sets up the close button and shows the big ad. A watched video sets the buff and
 * then leaves through CloseView, the same way out as closing, so the car is released and the box
 * reward view requested in both cases.
 */
#include "hud/DoubleSaleViewCtrl.h"

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/StateData.h"
#include "platform/scene/GameObject.h"

void DoubleSaleViewCtrl::Start() {
    EventManager::AddEvent(ShowDoubleSaleViewEvent, this, &DoubleSaleViewCtrl::OpenView);
    gameObject().SetActive(false);
}

void DoubleSaleViewCtrl::OpenView() {
    EventManager::DispatchEvent(MoveStateEvent, false);
    // A close button still due from an earlier opening must not cut this wait short.
    CancelInvoke(&DoubleSaleViewCtrl::ShowCloseBtn);
    if (StateData::GetAuditState()) {
        if (closeBtn) closeBtn->SetActive(true);
    } else {
        // Hidden again on each opening, as the last one may have left it showing.
        if (closeBtn) closeBtn->SetActive(false);
        Invoke(&DoubleSaleViewCtrl::ShowCloseBtn, kCloseBtnDelay);
    }
    gameObject().SetActive(true);
    AdCtrl::showNativeBigAd();
}

void DoubleSaleViewCtrl::ShowCloseBtn() {
    if (closeBtn) closeBtn->SetActive(true);
}

void DoubleSaleViewCtrl::AdBtnClick() {
    AdCtrl::showVideoAd([this] { DoAdOut(); });
}

void DoubleSaleViewCtrl::DoAdOut() {
    // Stays set after the popup closes; nothing in this class clears it.
    PlayerState::doubleSaleBuff = true;
    CloseView();
}

void DoubleSaleViewCtrl::CloseView() {
    AdCtrl::hideNativeBigAd();  // never left over the view that comes next (the boxes)
    EventManager::DispatchEvent(MoveStateEvent, true);
    AdCtrl::showBoxRewardView();
    gameObject().SetActive(false);
}

bool DoubleSaleViewCtrl::shown() const {
    return gameObject().activeSelf();
}
