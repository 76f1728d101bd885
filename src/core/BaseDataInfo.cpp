/*
 * Works out an upgrade's title, price and power from nowLev, which is read from PlayerState once
 * and then kept, so later store writes do not change it.
 */
#include "core/BaseDataInfo.h"

#include "core/GameTexts.h"
#include "core/PlayerState.h"
#include "core/UpgradeKeys.h"

// The saw count and prongs lists run past level 20 but the upgrades stop there.
int BaseDataInfo::maxLev() const {
    if (keyId == UpgradeKeys::kSawNum || keyId == UpgradeKeys::kSawProngs) return 20;
    return static_cast<int>(priceList->size()) - 1;
}

std::string BaseDataInfo::showTitle() {
    GetNowLev();
    const std::string name = GameTexts::Show(title);
    if (nowLev >= static_cast<int>(priceList->size())) return name + GameTexts::Show("(已满级)");
    if (upAddPower <= 0) return name;
    return name + GameTexts::Show("(+{}战力)", {std::to_string(upAddPower)});
}

int BaseDataInfo::GetNowLev() {
    if (nowLev == -1) nowLev = PlayerState::GetValue(keyId, 0);
    return nowLev;
}

void BaseDataInfo::SetNowLev(int lev_) {
    PlayerState::SetValue(keyId, lev_);
}

int BaseDataInfo::GetNeedMoney() {
    GetNowLev();
    return priceList->at(static_cast<size_t>(nowLev));
}

int BaseDataInfo::GetAddPower() {
    // Loading comes first because an unread nowLev of -1 would subtract a step: base 100 with 10
    // per level would give 90 instead of 100.
    GetNowLev();
    return basePower + nowLev * upAddPower;
}
