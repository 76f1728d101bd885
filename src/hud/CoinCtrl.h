// The coin counter of the top bar, and the only writer of the saved coin total.
//
// Anyone who earns or spends coins dispatches "MoneyChgEvent" with a signed
// float; the counter adds it, saves the total, redraws its label (whole coins,
// truncated) and announces the new total with "MoneyChgOverEvent". A change
// that is not a finite number is refused with a log line; a total past the
// largest float stays at it.
//
//   auto* coins = label->gameObject().AddComponent<CoinCtrl>();
//   coins->coinText = label;
//   EventManager::DispatchEvent(MoneyChgEvent, 10.0f);
#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiLabel;

class CoinCtrl : public Component {
  public:
    static constexpr float kDebugMoney = 9999999.f;  // coins (and diamonds) of the debug gift

    UiLabel* coinText = nullptr;

    void Start() override;
    void DoMoneyChg(float chgNum_);
    // Debug button: a gift of coins and diamonds while the configuration says "isDebug".
    void DoDebugMoney();

    float moneyNum() const { return _moneyNum; }
    // Coins as the label shows them: whole coins, truncated toward zero.
    static std::string FormatMoney(float money);

  private:
    void ShowMoney();

    float _moneyNum = 0.f;
};
