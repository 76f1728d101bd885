// The skin shop: opened by the farmyard's shop zone. Builds one row per skin
// once, at start, from the row template; keeps which skins are owned
// ("skinGet") and which is in use ("nowUseSkinId"). Skin 0 is owned from the
// first start on. A video button gives 5 diamonds.
//
//   auto* shop = obj->AddComponent<ShopViewCtrl>();
//   shop->itemPre = [&](GameObject* parent) { return MakeShopRow(scene, parent); };
//   shop->contentView = content;  shop->iconList = {...};  shop->priceList = {...};
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/ShopItemInfo.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;

class ShopViewCtrl : public Component {
  public:
    static constexpr int kAdDiamonds = 5;  // diamonds for the free-diamonds video

    // Makes one fresh row (it carries a ShopItemCtrl) under the given parent.
    std::function<GameObject*(GameObject* parent)> itemPre;
    GameObject* contentView = nullptr;
    std::vector<std::string> iconList;      // one sprite per skin: its length is the skin count
    std::vector<int> priceList;             // diamonds, same order
    std::vector<Vec4> iconColorList;        // tints of the icons, same order (optional)
    std::vector<std::string> nameList;      // the skins' names in Chinese, same order (optional)
    std::vector<std::string> portraitList;  // pictures of the skins' cars, same order (optional)

    void Start() override;
    void OpenView();
    void CloseView();
    void DoAdAddDiamond();
    void DoBuyChg(int id_);
    void DoSelectChg(int id_);

    bool shown() const;
    const std::vector<GameObject*>& itemList() const { return _itemList; }
    int nowUse() const { return _nowUse; }

  private:
    void BindInfo();
    void BindItem();
    void Redraw(int id_);
    void AdOut();

    std::vector<GameObject*> _itemList;
    std::vector<std::unique_ptr<ShopItemInfo>> _itemInfoList;
    std::map<std::string, bool> _isHaveDic;
    int _nowUse = -1;
    int _nowSelect = -1;
};
