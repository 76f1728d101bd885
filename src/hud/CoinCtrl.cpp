#include "hud/CoinCtrl.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/StateData.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"

void CoinCtrl::Start() {
    _moneyNum = PlayerState::GetMoney();
    EventManager::AddEvent(MoneyChgEvent, this, &CoinCtrl::DoMoneyChg);
    ShowMoney();
}

void CoinCtrl::DoMoneyChg(float chgNum_) {
    if (!std::isfinite(chgNum_)) {
        scene().log().Write("--coin--: MoneyChgEvent of " + std::to_string(chgNum_) +
                            " refused: not a finite number");
        return;
    }
    const float total = _moneyNum + chgNum_;
    if (std::isfinite(total)) {
        _moneyNum = total;
    } else {
        // A total past the largest float stays at it: never infinity, which no save can hold.
        _moneyNum = std::copysign(std::numeric_limits<float>::max(), total);
        scene().log().Write("--coin--: the coin total reached its limit and stays there");
    }
    PlayerState::SetMoney(_moneyNum);
    ShowMoney();
    EventManager::DispatchEvent(MoneyChgOverEvent, _moneyNum);
}

void CoinCtrl::DoDebugMoney() {
    if (!StateData::GetIsDebug()) {
        // The button says why it gives nothing: the configuration has debugging off.
        EventManager::DispatchEvent(ShowTipsEvent, std::string("调试未开启"));
        return;
    }
    if (_moneyNum >= kDebugMoney) return;
    EventManager::DispatchEvent(MoneyChgEvent, kDebugMoney);
    EventManager::DispatchEvent(DiamondChgEvent, static_cast<int>(kDebugMoney));
}

std::string CoinCtrl::FormatMoney(float money) {
    // Printed from the float itself: no integer type can overflow on a huge total.
    double whole = std::trunc(static_cast<double>(money));
    if (whole == 0.0) whole = 0.0;  // -0.5 truncates to -0, shown as 0
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

void CoinCtrl::ShowMoney() {
    if (coinText) coinText->SetText(FormatMoney(_moneyNum));
}
