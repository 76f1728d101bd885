/*
 * Builds the price lists, the grass hardness and the upgrade items in one catalogue at first use,
 * then hands out references into it. The accessors go through Get, which builds on demand, and
 * upLevelData searches the items by key. Items hold their price lists by shared pointer, so one
 * list can serve two upgrades.
 */
#include "core/LevelData.h"

#include <stdexcept>

#include "core/UpgradeKeys.h"

namespace {

using PriceList = BaseDataInfo::PriceList;

// Copies the twenty trolley load prices and adds ten more, so the speed list has thirty: 35400 is
// followed by 38900. A change to the load list therefore changes this one too.
std::shared_ptr<const PriceList> TrolleySpeedPrices(const PriceList& trolleyCap) {
    PriceList list = trolleyCap;
    list.insert(list.end(), {38900, 39250, 39950, 41000, 42400, 44150, 46250, 48700, 51500, 54650});
    return std::make_shared<const PriceList>(std::move(list));
}

std::shared_ptr<BaseDataInfo> Item(const char* key, const char* title, int upAddPower,
                                   int basePower, std::shared_ptr<const PriceList> prices) {
    auto item = std::make_shared<BaseDataInfo>();
    item->keyId = key;
    item->title = title;
    item->upAddPower = upAddPower;
    item->basePower = basePower;
    item->priceList = std::move(prices);
    return item;
}

}  // namespace

LevelData::Catalogue& LevelData::Get() {
    // Build returns a finished catalogue, so an exception part way leaves _catalogue empty and the
    // next call starts again.
    if (!_catalogue) _catalogue = Build();
    return *_catalogue;
}

// References taken from the catalogue earlier, such as an item from upLevelData, dangle after this
// and must be fetched again.
void LevelData::Reset() {
    _catalogue.reset();
}

BaseDataInfo& LevelData::upLevelData(const std::string& key) {
    // A linear search is enough for seven items.
    for (const auto& item : items())
        if (item->keyId == key) return *item;
    throw std::out_of_range("no upgrade item \"" + key + "\"");
}

std::unique_ptr<LevelData::Catalogue> LevelData::Build() {
    auto c = std::make_unique<Catalogue>();
    c->carCapPrice = std::make_shared<const PriceList>(
        PriceList{400, 750, 1450, 2500, 3900, 5650, 7750, 10200, 13000, 16150, 20000, 23000});
    c->carSpdPrice = std::make_shared<const PriceList>(
        PriceList{400, 750, 1450, 2500, 3900, 5650, 7750, 10200, 13000, 16000});
    c->sawNumPrice = std::make_shared<const PriceList>(
        PriceList{350,   875,   1645,  2780,  4350,  6250,  8600,  11240, 14300, 17700,
                  21600, 22000, 22800, 24000, 25500, 27350, 29700, 32350, 35400, 38800,
                  42700, 43100, 43850, 45000, 46550, 48500, 50800, 53500, 56500, 59000,
                  61700, 65700, 68000, 71000, 74000, 77500, 78000, 78650, 79000, 82000});
    c->sawProngsPrice = std::make_shared<const PriceList>(
        PriceList{870,    1550,   2900,   4930,   7650,   11000,  15100,  19800,  25250,  31400,
                  38800,  40100,  42200,  45000,  48300,  52400,  57000,  62500,  68600,  75400,
                  76000,  77400,  79500,  82000,  85500,  89600,  94350,  99750,  102700, 106500,
                  109000, 112500, 116000, 116500, 117200, 118000, 119500, 121000, 123500, 125000});
    c->trolleyCapPrice = std::make_shared<const PriceList>(
        PriceList{400,   750,   1450,  2500,  3900,  5650,  7750,  10200, 13000, 16150,
                  19650, 20000, 20700, 21750, 23150, 24900, 27000, 29450, 32250, 35400});
    // Has to come after the load list is set, since it dereferences that pointer.
    c->trolleySpdPrice = TrolleySpeedPrices(*c->trolleyCapPrice);
    // Holds 38 entries, ten to a row: level 1 is 370, level 11 starts the second row with 723, and
    // level 38 is 1716.
    c->grassHardness = {370,  425,  457,  489,  521,  553,  595,  627,  659,  691,
                        723,  755,  787,  819,  893,  925,  962,  994,  1026, 1058,
                        1100, 1132, 1164, 1201, 1233, 1265, 1297, 1339, 1371, 1403,
                        1477, 1509, 1546, 1578, 1610, 1642, 1684, 1716};
    // The order here is the order callers of items() see. Only the first three items have nonzero
    // power figures, and those are the three that PlayerState::GetNowPower adds up.
    c->items = {
        Item(UpgradeKeys::kSawNum, "齿轮数量升级", 10, 0, c->sawNumPrice),
        Item(UpgradeKeys::kSawSpeed, "齿轮转速升级", 23, 160, c->carSpdPrice),
        Item(UpgradeKeys::kSawProngs, "齿轮齿数升级", 23, 150, c->sawProngsPrice),
        Item(UpgradeKeys::kCarSpeed, "汽车移速升级", 0, 0, c->carSpdPrice),
        Item(UpgradeKeys::kCarCap, "汽车载货量升级", 0, 0, c->carCapPrice),
        Item(UpgradeKeys::kTrolleySpeed, "小火车速度升级", 0, 0, c->trolleySpdPrice),
        Item(UpgradeKeys::kTrolleyCap, "小火车载货量升级", 0, 0, c->trolleyCapPrice),
    };
    return c;
}
