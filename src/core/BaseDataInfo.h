// One upgrade of the upgrade panel: its key (also the preference key of its
// level), title, price per level and the cutting power it adds per level.
//
//   BaseDataInfo& item = LevelData::upLevelData("sawNumLev");
//   int price = item.GetNeedMoney();     // priceList[nowLev]
//   item.nowLev += 1; item.SetNowLev(item.nowLev);
//
// Items are shared through LevelData: the panel raises nowLev on the one object
// and everyone (the car's power included) sees it at once. nowLev is -1 until
// first read from the store.
#pragma once

#include <memory>
#include <string>
#include <vector>

class BaseDataInfo {
  public:
    using PriceList = std::vector<int>;  // entry L: coins to go from level L to L + 1

    std::string keyId;
    std::string title;
    int upAddPower = 0;  // power added per level
    int basePower = 0;   // power at level 0
    int nowLev = -1;
    std::shared_ptr<const PriceList> priceList;

    int maxLev() const;  // the top level
    // The title with the power gain in the language drawn, e.g. 齿轮数量升级(+10战力).
    std::string showTitle();
    int GetNowLev();           // loads nowLev from the store on first use
    void SetNowLev(int lev_);  // writes the level to the store; nowLev is the caller's
    int GetNeedMoney();        // throws std::out_of_range outside the price list
    int GetAddPower();         // basePower + nowLev * upAddPower
};
