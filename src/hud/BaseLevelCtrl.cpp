/*
 * Shows one upgrade and sells its next level. Init finds the catalogue item, BindInfo draws the
 * whole row and BindBtnState only the parts that depend on money. Coins and video both end in
 * DoMyLevUp, which saves the level, redraws and then announces it. Public calls may come before
 * Start, so they go through Init or test _isInint first.
 */
#include "hud/BaseLevelCtrl.h"

#include <stdexcept>

#include "ads/AdCtrl.h"
#include "core/BaseDataInfo.h"
#include "core/GameEvents.h"
#include "core/GameTexts.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

void BaseLevelCtrl::Start() {
    EventManager::AddEvent(MoneyChgOverEvent, this, &BaseLevelCtrl::DoMoneyChg);
    EventManager::AddEvent(SettingsChgEvent, this, &BaseLevelCtrl::DoSettingsChg);
    if (Init()) BindInfo();
}

void BaseLevelCtrl::OnEnable() {
    // A row on a tab page that was hidden missed the money changes meanwhile.
    if (_isInint) BindBtnState();
}

// Looks the key up once and remembers a failure too, so a wrong key is logged a single time and
// the row stays unbound.
bool BaseLevelCtrl::Init() {
    if (_looked) return _isInint;
    _looked = true;
    try {
        _info = &LevelData::upLevelData(keyId);
        _isInint = true;
    } catch (const std::out_of_range&) {
        log().Write("--------dicError-------key:" + keyId);
    }
    return _isInint;
}

void BaseLevelCtrl::BindInfo() {
    if (!Init()) return;
    if (titleText) titleText->SetText(_info->showTitle());
    const int maxLev = _info->maxLev();
    const int nowLev = _info->GetNowLev();
    // Level 3 of 20 fills 0.15 of the bar.
    if (proImg) proImg->SetFillAmount(static_cast<float>(nowLev) / static_cast<float>(maxLev));
    if (levText)
        levText->SetText(nowLev >= maxLev
                             ? GameTexts::Show("满级")
                             : GameTexts::Show("等级 {}", {std::to_string(nowLev) + "/" +
                                                           std::to_string(maxLev)}));
    BindBtnState();
}

void BaseLevelCtrl::DoSettingsChg() {
    if (_isInint) BindInfo();
}

// Uses _info unchecked, so callers must know the row is bound.
void BaseLevelCtrl::BindBtnState() {
    const float money = PlayerState::GetMoney();
    const int price = _info->GetNeedMoney();
    const bool below = _info->GetNowLev() < _info->maxLev();
    if (btnText) btnText->SetText(std::to_string(price));
    // With a price of 100, 100 coins show the coin button and 99 the video button with the needed
    // price. At the top level all three are hidden.
    if (coinBtn) coinBtn->SetActive(below && money >= static_cast<float>(price));
    if (adBtn) adBtn->SetActive(below && money < static_cast<float>(price));
    if (needText) needText->SetText(std::to_string(price));
    if (needObj) needObj->SetActive(below && money < static_cast<float>(price));
}

void BaseLevelCtrl::DoMoneyChg(float /*nowMoney_*/) {
    // Hidden rows are skipped, since OnEnable brings them up to date. The event's amount is
    // ignored and the balance read anew.
    if (_isInint && gameObject().activeInHierarchy()) BindBtnState();
}

void BaseLevelCtrl::BuyBtnClick() {
    if (!Init()) return;
    // Level and coins are tested again here, so a purchase does not rely on which button was
    // showing.
    if (_info->GetNowLev() >= _info->maxLev()) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("已满级"));
        return;
    }
    const int price = _info->GetNeedMoney();
    if (PlayerState::GetMoney() < static_cast<float>(price)) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("金币不足"));
        return;
    }
    // Paying is a negative money change: a price of 100 sends -100. The price was read before the
    // level rises.
    EventManager::DispatchEvent(MoneyChgEvent, -static_cast<float>(price));
    DoMyLevUp();
}

void BaseLevelCtrl::AdBtnClick() {
    if (!Init()) return;
    // The level is granted only when the callback runs; it holds this, so the row must still exist
    // then.
    AdCtrl::showVideoAd([this] { DoUpLev(); });
}

void BaseLevelCtrl::DoUpLev() {
    DoMyLevUp();
}

void BaseLevelCtrl::DoMyLevUp() {
    // A video that ends after coins already bought the top level grants nothing:
    // one more level would run past the price list.
    if (!Init() || _info->GetNowLev() >= _info->maxLev()) return;
    _info->nowLev += 1;
    _info->SetNowLev(_info->nowLev);
    // Redraws after SetNowLev, because BindInfo reads the level back through GetNowLev. Listeners
    // of the event below find the level already stored.
    BindInfo();
    EventManager::DispatchEvent(UpLevelEvent, keyId);
}
