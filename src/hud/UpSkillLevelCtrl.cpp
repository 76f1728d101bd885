#include "hud/UpSkillLevelCtrl.h"

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "hud/BaseLevelCtrl.h"
#include "platform/scene/GameObject.h"

void UpSkillLevelCtrl::Start() {
    EventManager::AddEvent(UpSkillLevelShowEvent, this, &UpSkillLevelCtrl::OpenView);
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void UpSkillLevelCtrl::OpenView() {
    for (BaseLevelCtrl* row : upLevelInfo) row->BindInfo();
    gameObject().SetActive(true);
    // The upgrade zone has already stopped the car: the interstitial need not hold it.
    AdCtrl::viewShowNativeInsert(&gameObject(), false);
}

void UpSkillLevelCtrl::CloseView() {
    AdCtrl::hideNativeBigAd();  // the big ad it asked for goes with it
    EventManager::DispatchEvent(MoveStateEvent, true);
    EventManager::DispatchEvent(CameraChgEvent, true);
    AdCtrl::showBoxRewardView();
    gameObject().SetActive(false);
}

bool UpSkillLevelCtrl::shown() const {
    return gameObject().activeSelf();
}
