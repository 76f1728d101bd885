/*
 * Keeps the running diamond total. It is read from the player state once at start; from then on
 * each DiamondChgEvent is added here, held within range, stored and drawn.
 */
#include "hud/DiamondCtrl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"

void DiamondCtrl::Start() {
    _diamondNum = PlayerState::GetDiamond();
    EventManager::AddEvent(DiamondChgEvent, this, &DiamondCtrl::DoDiamondChg);
    ShowDiamond();
}

void DiamondCtrl::DoDiamondChg(int chgNum_) {
    // Summed wide and held within an int: a huge gift saturates, never wraps.
    const int64_t total = int64_t{_diamondNum} + chgNum_;
    // Both limits are 64-bit to match the sum: 2147483600 plus 100 gives 2147483700 there and is
    // then cut to 2147483647.
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    constexpr int64_t kLeast = std::numeric_limits<int>::min();
    _diamondNum = static_cast<int>(std::clamp(total, kLeast, kMost));
    // The two differ only when the clamp cut something off.
    if (total != _diamondNum)
        scene().log().Write("--diamond--: the diamond total reached its limit and stays there");
    PlayerState::SetDiamond(_diamondNum);
    ShowDiamond();
}

void DiamondCtrl::ShowDiamond() {
    if (diamondText) diamondText->SetText(std::to_string(_diamondNum));
}
