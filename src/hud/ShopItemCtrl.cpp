/*
 * Draws one skin's ShopItemInfo and turns button presses into events. Both ways to own a skin,
 * diamonds or a video, end in BuySkin, which announces the purchase, marks the info and redraws.
 * The info is held by plain pointer and shared with ShopViewCtrl, which changes the same object
 * and calls BindView, so it must outlive its use here.
 */
#include "hud/ShopItemCtrl.h"

#include <string>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/LangTextCtrl.h"
#include "core/PlayerState.h"
#include "hud/ShopItemInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

void ShopItemCtrl::BindInfo(ShopItemInfo* itemInfo_) {
    _shopItemInfo = itemInfo_;
    BindView();
}

void ShopItemCtrl::BindView() {
    if (!_shopItemInfo) return;
    const ShopItemInfo& s = *_shopItemInfo;
    if (iconImg) {
        iconImg->SetSprite(s.icon);
        iconImg->SetColor(s.iconColor);
        iconImg->SetPortrait(s.portrait);
    }
    if (costText) costText->SetText(std::to_string(s.price));
    if (nameText) LangTextCtrl::Keep(nameText, s.name);
    if (buyBtn) buyBtn->SetActive(!s.isBuy);
    if (adBtn) adBtn->SetActive(!s.isBuy);  // a video for a skin owned would grant nothing
    if (selectBtn) selectBtn->SetActive(s.isBuy && !s.isSelect);
    if (selectImg) selectImg->SetActive(s.isSelect);
    if (inSelectText) inSelectText->SetActive(s.isSelect);
}

void ShopItemCtrl::BuyBtnClick() {
    if (!_shopItemInfo) return;
    // A balance equal to the price is enough: 50 diamonds buy a skin at 50, while 49 only bring up
    // the tip.
    if (PlayerState::GetDiamond() < _shopItemInfo->price) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("钻石不足"));
        return;
    }
    // The event carries a change, not a new balance: a price of 50 sends -50.
    EventManager::DispatchEvent(DiamondChgEvent, -_shopItemInfo->price);
    BuySkin();
}

void ShopItemCtrl::AdBtnClick() {
    if (!_shopItemInfo || _shopItemInfo->isBuy) return;
    AdCtrl::showVideoAd([this] { BuySkin(); });
}

void ShopItemCtrl::BuySkin() {
    if (!_shopItemInfo) return;
    EventManager::DispatchEvent(skinBuyEvent, _shopItemInfo->id);
    _shopItemInfo->isBuy = true;
    BindView();
}

void ShopItemCtrl::SelectBtnClick() {
    if (!_shopItemInfo) return;
    if (!_shopItemInfo->isBuy) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("未购买"));
        return;
    }
    if (_shopItemInfo->isSelect) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("不可重复选择"));
        return;
    }
    EventManager::DispatchEvent(skinSelectEvent, _shopItemInfo->id);
    _shopItemInfo->isSelect = true;
    // The shop's own listener redraws the row that loses the selection but not the one that gains
    // it, so this row redraws itself.
    BindView();
}
