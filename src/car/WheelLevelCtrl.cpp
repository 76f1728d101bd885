/*
 * Picks the wheel set from the stored car-speed level, at start and after each UpLevelEvent for
 * that key; the event carries no level, so PlayerState is read again.
 */
#include "car/WheelLevelCtrl.h"

#include <algorithm>

#include "car/LevelPieces.h"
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
    ShowOnlyPiece(wheelObjList, PlayerState::GetCarSpeedLev(), _nowNumLev);
}
