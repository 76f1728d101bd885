#include "car/SawLevelCtrl.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/UpgradeKeys.h"
#include "platform/scene/GameObject.h"

void SawLevelCtrl::Start() {
    EventManager::AddEvent(UpLevelEvent, this, &SawLevelCtrl::SawLevelChg);
    EventManager::AddEvent(BuyBuffEvent, this, &SawLevelCtrl::SawBuffChg);
    EventManager::AddEvent(BuffOverEvent, this, &SawLevelCtrl::SawBuffChg);
    ShowLevel();
}

void SawLevelCtrl::SawLevelChg(std::string key_) {
    if (key_ == UpgradeKeys::kSawNum) ShowLevel();
}

void SawLevelCtrl::SawBuffChg(int type_) {
    if (type_ == PlayerState::kSawBuff) ShowLevel();
}

void SawLevelCtrl::ShowLevel() {
    if (sawObjList.empty()) return;
    // The store reads 99 while the saw boost runs: the last set.
    const int last = static_cast<int>(sawObjList.size()) - 1;
    const int n = std::min(PlayerState::GetSawNumLev(), last);
    if (n == _nowNumLev) return;
    sawObjList[_nowNumLev]->SetActive(false);
    sawObjList[n]->SetActive(true);
    _nowNumLev = n;
}
