/*
 * Keeps the loaded bales as a list of pointers whose size is the load count that fullness, slots
 * and payment all use. Bales enter through AddSaleHay and leave all at once, by a sale or a map
 * change.
 */
#include "farmyard/TrollyCollectCtrl.h"

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/HayCtrl.h"
#include "platform/scene/GameObject.h"

void TrollyCollectCtrl::Start() {
    EventManager::AddEvent(MapChgEvent, this, &TrollyCollectCtrl::CleanCollect);
}

Vec3 TrollyCollectCtrl::GetTargetPos() {
    // Gives the slot of the newest bale, so AddSaleHay must come first: with 3 bales it is slot 2.
    _traIndex = GetCollectNum() - 1;
    return _layout.SlotOf(_traIndex);
}

void TrollyCollectCtrl::AddSaleHay(GameObject* tra_) {
    _collectList.push_back(tra_);
    // Tested after the push, so the bale that reaches the capacity sends the event itself.
    if (GetIsHayFull()) EventManager::DispatchEvent(TrolleyFullEvent);
}

bool TrollyCollectCtrl::GetIsHayFull() const {
    return GetCollectNum() >= PlayerState::GetTrolleyCapMaxNum();
}

void TrollyCollectCtrl::CleanCollect(int) {
    _collectList = {};
}

void TrollyCollectCtrl::DoSaleHay() {
    const int n = GetCollectNum();
    if (n == 0) return;
    // The trolley pays one coin a bale, whatever the grass and the double-sale offer.
    EventManager::DispatchEvent(HaySoldEvent);
    EventManager::DispatchEvent(MoneyChgEvent, static_cast<float>(n));
    for (GameObject* bale : _collectList) {
        if (saleTra) bale->SetParent(saleTra, true);
        if (auto* hay = bale->GetComponent<HayCtrl>()) hay->SetState(HayCtrl::kSold);
        bale->SetActive(false);
    }
    // Cleared last, as the loop needs the list; a second call then stops at n == 0.
    _collectList = {};
}
