/*
 * Keeps a bar and its text in step with the load. Every handler ends in DoProChg, which stores the
 * count it is given and redraws from it and the capacity read at that moment. Upgrade and boost
 * events pass the stored count back in, since they change the capacity and not the load.
 */
#include "car/HayCapacityCtrl.h"

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/UpgradeKeys.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

void HayCapacityCtrl::Start() {
    EventManager::AddEvent(CapChgEvent, this, &HayCapacityCtrl::DoProChg);
    EventManager::AddEvent(UpLevelEvent, this, &HayCapacityCtrl::CapMaxChg);
    EventManager::AddEvent(BuyBuffEvent, this, &HayCapacityCtrl::CapBuffMaxChg);
    EventManager::AddEvent(BuffOverEvent, this, &HayCapacityCtrl::CapBuffMaxChg);
    EventManager::AddEvent(MapChgEvent, this, &HayCapacityCtrl::DoMapChg);
    DoProChg(0);
}

void HayCapacityCtrl::DoProChg(int nowNum_) {
    _nowCap = nowNum_;
    const float capacity = static_cast<float>(PlayerState::GetTrunkCapMaxNum());
    // A load of 12 with a capacity of 30 fills 0.4 of the bar.
    if (proImg) proImg->SetFillAmount(static_cast<float>(nowNum_) / capacity);
    if (capText)
        capText->SetText(std::to_string(nowNum_) + "/" +
                         (PlayerState::buffTrunkCap
                              ? std::string("∞")
                              : std::to_string(PlayerState::GetTrunkCapMaxNum())));
}

void HayCapacityCtrl::CapMaxChg(std::string key_) {
    if (key_ == UpgradeKeys::kCarCap) DoProChg(_nowCap);
}

void HayCapacityCtrl::CapBuffMaxChg(int type_) {
    if (type_ == PlayerState::kLoadBuff) DoProChg(_nowCap);
}

// The new map's number is ignored.
void HayCapacityCtrl::DoMapChg(int) {
    DoProChg(0);
}
