/*
 * Redraws the blade set from the stored level whenever an upgrade or boost event may have changed
 * it; the events only trigger the read.
 */
#include "car/SawLevelCtrl.h"

#include <algorithm>

#include "car/LevelPieces.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/UpgradeKeys.h"
#include "platform/scene/GameObject.h"

void SawLevelCtrl::Start() {
    EventManager::AddEvent(UpLevelEvent, this, &SawLevelCtrl::SawLevelChg);
    EventManager::AddEvent(BuyBuffEvent, this, &SawLevelCtrl::SawBuffChg);
    EventManager::AddEvent(BuffOverEvent, this, &SawLevelCtrl::SawBuffChg);
    // At level 0 this changes nothing, as index 0 already counts as shown, so that set must start
    // active.
    ShowLevel();
}

void SawLevelCtrl::SawLevelChg(std::string key_) {
    if (key_ == UpgradeKeys::kSawNum) ShowLevel();
}

void SawLevelCtrl::SawBuffChg(int type_) {
    if (type_ == PlayerState::kSawBuff) ShowLevel();
}

void SawLevelCtrl::ShowLevel() {
    // The store reads 99 while the saw boost runs: the last set.
    ShowOnlyPiece(sawObjList, PlayerState::GetSawNumLev(), _nowNumLev);
}
