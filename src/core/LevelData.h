// The fixed catalogue of the seven upgrades and of grass hardness, built in
// code at first use.
//
//   BaseDataInfo& saws = LevelData::upLevelData("sawNumLev");  // std::out_of_range if unknown
//   int hardness = LevelData::grassHardness().at(grassLevel - 1);
//   for (auto& item : LevelData::items()) ...                  // in panel order
//
// The saw speed and car speed items hold the very same carSpdPrice list.
// Reset() rebuilds the catalogue, so every item's level is read from the store again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BaseDataInfo.h"

class LevelData {
  public:
    using PriceList = BaseDataInfo::PriceList;

    static const std::shared_ptr<const PriceList>& carCapPrice() { return Get().carCapPrice; }
    static const std::shared_ptr<const PriceList>& carSpdPrice() { return Get().carSpdPrice; }
    static const std::shared_ptr<const PriceList>& sawNumPrice() { return Get().sawNumPrice; }
    static const std::shared_ptr<const PriceList>& sawProngsPrice() { return Get().sawProngsPrice; }
    static const std::shared_ptr<const PriceList>& trolleyCapPrice() {
        return Get().trolleyCapPrice;
    }
    static const std::shared_ptr<const PriceList>& trolleySpdPrice() {
        return Get().trolleySpdPrice;
    }
    // Entry i is the hardness of grass level i + 1 (levels 1..38).
    static const std::vector<int>& grassHardness() { return Get().grassHardness; }

    static BaseDataInfo& upLevelData(const std::string& key);
    // The items in the order they were added: saw count, saw speed, prongs,
    // car speed, car load, trolley speed, trolley load.
    static const std::vector<std::shared_ptr<BaseDataInfo>>& items() { return Get().items; }

    static void Reset();

  private:
    struct Catalogue {
        std::shared_ptr<const PriceList> carCapPrice, carSpdPrice, sawNumPrice, sawProngsPrice,
            trolleyCapPrice, trolleySpdPrice;
        std::vector<int> grassHardness;
        std::vector<std::shared_ptr<BaseDataInfo>> items;
    };
    static Catalogue& Get();
    static std::unique_ptr<Catalogue> Build();
    inline static std::unique_ptr<Catalogue> _catalogue;
};
