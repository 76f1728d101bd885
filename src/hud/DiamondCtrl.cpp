#include "hud/DiamondCtrl.h"

#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/ui/UiLabel.h"

void DiamondCtrl::Start() {
    _diamondNum = PlayerState::GetDiamond();
    EventManager::AddEvent(DiamondChgEvent, this, &DiamondCtrl::DoDiamondChg);
    ShowDiamond();
}

void DiamondCtrl::DoDiamondChg(int chgNum_) {
    _diamondNum += chgNum_;
    PlayerState::SetDiamond(_diamondNum);
    ShowDiamond();
}

void DiamondCtrl::ShowDiamond() {
    if (diamondText) diamondText->SetText(std::to_string(_diamondNum));
}
