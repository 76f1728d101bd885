/*
 * Builds the skin rows once and keeps ownership and the skin in use in step with PlayerState.
 * Rows, infos and skin ids share one index, so id 2 is the third entry of each list. A row's
 * purchase or selection arrives here as an event, updates the info and is saved. Opening copies
 * the skin in use into the selection and redraws the rows; closing dismisses the ad and sends the
 * events for movement and camera.
 */
#include "hud/ShopViewCtrl.h"

#include <stdexcept>
#include <string>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "hud/ShopItemCtrl.h"
#include "platform/scene/GameObject.h"

void ShopViewCtrl::Start() {
    EventManager::AddEvent(ShopShowEvent, this, &ShopViewCtrl::OpenView);
    EventManager::AddEvent(skinSelectEvent, this, &ShopViewCtrl::DoSelectChg);
    EventManager::AddEvent(skinBuyEvent, this, &ShopViewCtrl::DoBuyChg);
    // The icon, price and other lists are read just this once, so they and itemPre must be filled
    // in before Start.
    BindInfo();
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void ShopViewCtrl::BindInfo() {
    _isHaveDic = PlayerState::GetSkinDic();
    _nowUse = PlayerState::GetNowUseSkinId();
    for (size_t i = 0; i < iconList.size(); ++i) {
        auto info = std::make_unique<ShopItemInfo>();
        info->id = static_cast<int>(i);
        info->icon = iconList[i];
        // A price list that is too short gives price 0: with three icons and two prices, skin 2
        // costs nothing.
        info->price = i < priceList.size() ? priceList[i] : 0;
        if (i < iconColorList.size()) info->iconColor = iconColorList[i];
        if (i < nameList.size()) info->name = nameList[i];
        if (i < portraitList.size()) info->portrait = portraitList[i];
        const std::string key = std::to_string(i);
        // A skin missing from the saved map gets an entry, true for skin 0 and false for the
        // others. The entry stays in this view's map until the next DoBuyChg saves it.
        auto owned = _isHaveDic.find(key);
        if (owned != _isHaveDic.end())
            info->isBuy = owned->second;
        else
            info->isBuy = _isHaveDic[key] = (i == 0);
        // _nowSelect is still -1 at start, so no row is marked until BindItem runs on opening.
        info->isSelect = info->id == _nowSelect;
        GameObject* row = itemPre(contentView);
        if (!row) throw std::logic_error("the shop row template made no row");
        row->transform().SetLocalScale(Vec3(1.f));
        if (auto* ctrl = row->GetComponent<ShopItemCtrl>()) ctrl->BindInfo(info.get());
        _itemList.push_back(row);
        // Moving the unique_ptr leaves the info itself in place, so the pointer the row was just
        // given stays valid.
        _itemInfoList.push_back(std::move(info));
    }
}

void ShopViewCtrl::Redraw(int id_) {
    const auto i = static_cast<size_t>(id_);
    if (id_ < 0 || i >= _itemList.size()) return;
    if (auto* ctrl = _itemList[i]->GetComponent<ShopItemCtrl>()) ctrl->BindView();
}

void ShopViewCtrl::BindItem() {
    _nowSelect = _nowUse;
    for (size_t i = 0; i < _itemInfoList.size(); ++i) {
        _itemInfoList[i]->isSelect = static_cast<int>(i) == _nowSelect;
        Redraw(static_cast<int>(i));
    }
}

void ShopViewCtrl::OpenView() {
    BindItem();
    gameObject().SetActive(true);
    AdCtrl::viewShowNativeInsert(&gameObject(), false);
}

void ShopViewCtrl::CloseView() {
    AdCtrl::hideNativeBigAd();
    EventManager::DispatchEvent(MoveStateEvent, true);
    EventManager::DispatchEvent(CameraChgEvent, true);
    gameObject().SetActive(false);
}

void ShopViewCtrl::DoAdAddDiamond() {
    AdCtrl::showVideoAd([this] { AdOut(); });
}

void ShopViewCtrl::AdOut() {
    EventManager::DispatchEvent(DiamondChgEvent, kAdDiamonds);
}

void ShopViewCtrl::DoBuyChg(int id_) {
    const auto i = static_cast<size_t>(id_);
    if (id_ >= 0 && i < _itemInfoList.size()) _itemInfoList[i]->isBuy = true;
    _isHaveDic[std::to_string(id_)] = true;
    PlayerState::SetSkinDic(_isHaveDic);
}

void ShopViewCtrl::DoSelectChg(int id_) {
    // The old index is needed before _nowSelect is overwritten: going from skin 1 to 3 unmarks and
    // redraws row 1, marks info 3, then saves 3.
    const auto old = static_cast<size_t>(_nowSelect);
    if (_nowSelect >= 0 && old < _itemInfoList.size()) {
        _itemInfoList[old]->isSelect = false;
        Redraw(_nowSelect);
    }
    const auto now = static_cast<size_t>(id_);
    if (id_ >= 0 && now < _itemInfoList.size()) _itemInfoList[now]->isSelect = true;
    _nowUse = _nowSelect = id_;
    PlayerState::SetNowUseSkinId(id_);
}

bool ShopViewCtrl::shown() const {
    return gameObject().activeSelf();
}
