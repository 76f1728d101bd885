#include "core/BaseDataInfo.h"

#include "core/PlayerState.h"

// The saw count and prongs lists run past level 20 but the upgrades stop there.
int BaseDataInfo::maxLev() const {
    if (keyId == "sawNumLev" || keyId == "sawProngsLev") return 20;
    return static_cast<int>(priceList->size()) - 1;
}

std::string BaseDataInfo::showTitle() {
    GetNowLev();
    if (nowLev >= static_cast<int>(priceList->size())) return title + "(已满级)";
    if (upAddPower <= 0) return title;
    return title + "(+" + std::to_string(upAddPower) + "战力)";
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
    GetNowLev();
    return basePower + nowLev * upAddPower;
}
