// One row of the skin shop: icon, diamond price and the buy, select and video
// buttons of one skin. Buying dispatches "skinBuyEvent", selecting
// "skinSelectEvent"; the view saves both, the car changes its body.
//
//   auto* row = obj->AddComponent<ShopItemCtrl>();
//   row->BindInfo(&info);
//   buyButton->Bind([row] { row->BuyBtnClick(); });
#pragma once

#include "platform/scene/Component.h"

class GameObject;
class ShopItemInfo;
class UiImage;
class UiLabel;

class ShopItemCtrl : public Component {
  public:
    UiImage* iconImg = nullptr;
    UiLabel* costText = nullptr;
    UiLabel* nameText = nullptr;  // the skin's name, in the language drawn
    GameObject* buyBtn = nullptr;
    GameObject* selectBtn = nullptr;
    GameObject* adBtn = nullptr;
    GameObject* selectImg = nullptr;
    GameObject* inSelectText = nullptr;

    void BindInfo(ShopItemInfo* itemInfo_);
    void BindView();
    void BuyBtnClick();
    void AdBtnClick();
    void SelectBtnClick();

    const ShopItemInfo* info() const { return _shopItemInfo; }

  private:
    void BuySkin();

    ShopItemInfo* _shopItemInfo = nullptr;
};
