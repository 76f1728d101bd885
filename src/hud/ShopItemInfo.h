// The data of one car skin in the shop: its index, icon, diamond price, and
// whether it is owned and in use. The view owns these; rows point at them.
//
//   ShopItemInfo info{.id = 2, .icon = "skin_2", .price = 50};
#pragma once

#include <string>

#include "platform/base/MathTypes.h"

class ShopItemInfo {
  public:
    int id = 0;
    std::string icon;      // sprite name
    Vec4 iconColor{1.f};   // tint of the icon: the skin's body colour
    std::string portrait;  // the picture of the skin's car (PortraitStudio shot), over the icon
    std::string name;      // the skin's name in Chinese, a key of the text table
    bool isBuy = false;
    int price = 0;          // diamonds
    bool isSelect = false;  // the skin in use
};
