#include "car/WheelLevelCtrl.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/UpgradeKeys.h"
#include "platform/scene/GameObject.h"

void WheelLevelCtrl::Start() {
    EventManager::AddEvent(UpLevelEvent, this, &WheelLevelCtrl::CarLevelChg);
    ShowLevel();
}

void WheelLevelCtrl::CarLevelChg(std::string key_) {
    if (key_ == UpgradeKeys::kCarSpeed) ShowLevel();
}

void WheelLevelCtrl::ShowLevel() {
    if (wheelObjList.empty()) return;
    const int last = static_cast<int>(wheelObjList.size()) - 1;
    const int n = std::min(PlayerState::GetCarSpeedLev(), last);
    if (n == _nowNumLev) return;
    wheelObjList[_nowNumLev]->SetActive(false);
    wheelObjList[n]->SetActive(true);
    _nowNumLev = n;
}
