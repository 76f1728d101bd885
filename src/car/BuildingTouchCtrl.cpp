#include "car/BuildingTouchCtrl.h"

#include <string>

#include "core/EventManager.h"
#include "core/PlayerState.h"

void BuildingTouchCtrl::Start() {
    EventManager::AddEvent("MapChgEvent", this, &BuildingTouchCtrl::CleanCollect);
    // zones: farmyard ("TrolleyFullEvent" -> DoStopMoveHay)
}

void BuildingTouchCtrl::AddSaleHay(GameObject* tra_) {
    _collectList.push_back(tra_);
    EventManager::DispatchEvent("CapChgEvent", GetCollectNum());
    // The tip comes once, with the bale that fills the last place: a full load
    // takes no further bale, so it cannot repeat.
    if (GetIsHayFull()) EventManager::DispatchEvent("ShowTipsEvent", std::string("已经装满"));
}

bool BuildingTouchCtrl::GetIsHayFull() const {
    return GetCollectNum() >= PlayerState::GetTrunkCapMaxNum();
}

void BuildingTouchCtrl::CleanCollect(int) {
    _collectList = {};
}

// --- zones: farmyard ---
