#include "hud/ShopItemInfo.h"
