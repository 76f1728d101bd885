/*
 * Translates a Chinese text into the language drawn and fills values into its marks. Show asks
 * GameSettings for the language at each call and hands over to In, which looks the text up in a
 * hash table built from the entry list; the form with values then passes the result through Fill.
 * No result is kept, so a text asked for after a switch comes back in the new language.
 */
#include "core/GameTexts.h"

#include <string_view>
#include <unordered_map>

#include "core/GameSettings.h"

namespace {

// Chinese -> English. Grouped by where the text is drawn.
constexpr GameTexts::Entry kEntries[] = {
    // tips
    {"已满级", "Already at the top level"},
    {"金币不足", "Not enough coins"},
    {"已经装满", "The load is full"},
    {"钻石不足", "Not enough diamonds"},
    {"解锁新关卡", "New map unlocked"},
    {"已在该地图", "You are already on this map"},
    {"未购买", "Not bought yet"},
    {"不可重复选择", "Already in use"},
    {"广告拉取失败，请稍后重试！", "The ad failed to load, please try again later!"},
    // buff offers and items
    {"齿轮满级3分钟", "All saws for 3 minutes"},
    {"载货无限3分钟", "Unlimited load for 3 minutes"},
    {"吸力升级3分钟", "Wide pickup for 3 minutes"},
    {"快速切割3分钟", "Fast cutting for 3 minutes"},
    {"解锁运载小推车", "Unlock the hay trolley"},
    {"齿轮满级", "All saws"},
    {"载货无限", "Unlimited load"},
    {"吸力升级", "Wide pickup"},
    {"快速切割", "Fast cutting"},
    {"运载小推车", "Hay trolley"},
    // debug panel and the loading screen
    {"调试未开启", "Debugging is off"},
    {"已是最后一关", "This is the last map"},
    {"用户协议", "Agreement"},  // short: it fits the loading screen's corner button
    {"免费", "Free"},
    {"钻石", "Diamonds"},
    // the farmyard's zone labels (the upgrade zone shares the panel's title)
    {"出售", "Sell"},
    {"商店", "Shop"},
    {"地图", "Map"},
    {"装车", "Load"},
    // upgrade panel
    {"升级", "Upgrades"},
    {"齿轮", "Saws"},
    {"汽车", "Car"},
    {"小火车", "Trolley"},
    {"齿轮数量升级", "More saws"},
    {"齿轮转速升级", "Faster saws"},
    {"齿轮齿数升级", "Prongs"},  // short: the power gain follows on one line
    {"汽车移速升级", "Faster car"},
    {"汽车载货量升级", "Bigger load"},
    {"小火车速度升级", "Faster trolley"},
    {"小火车载货量升级", "Bigger trolley"},
    {"(已满级)", " (top level)"},
    {"(+{}战力)", " (+{} power)"},
    {"免费升级", "Free upgrade"},
    {"等级 {}", "Lv {}"},
    {"满级", "Max"},
    // skin shop
    {"皮肤商店", "Skin shop"},
    {"购买", "Buy"},
    {"选择", "Select"},
    {"使用中", "In use"},
    {"免费钻石 +{}", "Free diamonds +{}"},
    {"农场红", "Farm red"},
    {"天空蓝", "Sky blue"},
    {"丰收黄", "Harvest yellow"},
    {"草地绿", "Meadow green"},
    // map view
    {"出发", "Go"},
    {"当前", "Here"},
    // offers and boxes
    {"双倍出售", "Double sale"},
    {"免费领取", "Claim free"},
    {"开宝箱", "Open boxes"},
    {"+{} 次", "+{} opens"},
    // debug panel
    {"下一关", "Next map"},
    {"金币", "Coins"},
    // the notice that progress is not saved
    {"进度未保存：存档文件不可写入，下次存档时重试",
     "Progress not saved: the save file cannot be written, trying again at the next save"},
    {"进度未保存：存储空间已满，下次存档时重试",
     "Progress not saved: the storage is full, trying again at the next save"},
    {"进度未保存：存档被其他程序占用，下次存档时重试",
     "Progress not saved: another program holds the save, trying again at the next save"},
    {"进度未保存：存档文件已损坏，原文件保留未动",
     "Progress not saved: the save file is damaged and was left untouched"},
    {"进度未保存：写入存档出错，下次存档时重试",
     "Progress not saved: writing the save failed, trying again at the next save"},
    {"部分存档数据无法读取，已另存备份并尽量恢复",
     "Some saved data could not be read: a backup was kept and what could be was restored"},
    // desktop stand-in ads
    {"跳过", "Skip"},
    {"{}秒", "{}s"},
    {"广告", "Sponsored"},
    {"横幅广告", "Banner ad"},
    {"插屏广告", "Interstitial ad"},
    {"原生广告", "Native ad"},
    {"图片广告", "Image ad"},
    {"激励视频", "Rewarded video"},
    {"看完视频即可领取奖励", "Watch to the end for the reward"},
    {"游戏进度只保存在本设备上。桌面版的广告都是替身，没有任何数据离开游戏。",
     "Hayfield keeps your progress on this device only. Ads are stand-ins on desktop: no "
     "data leaves the game."},
    // first-run guide
    {"开进田里割草", "Drive into the field to mow"},
    {"把干草运到出售区", "Bring the hay to the sale zone"},
    {"去升级仓库升级", "Buy an upgrade at the barn"},
    // settings
    {"设置", "Settings"},
    {"音效", "Sound"},
    {"音乐", "Music"},
    {"振动", "Vibration"},
    {"语言", "Language"},
    {"开", "On"},
    {"关", "Off"},
    // pause card
    {"暂停", "Paused"},
    {"游戏已暂停", "The game is paused"},
    {"继续", "Resume"},
};

// The map is built at the first call and then shared. Its views point into the string literals of
// kEntries, which live as long as the program, so the texts themselves are not copied.
const std::unordered_map<std::string_view, std::string_view>& Table() {
    static const std::unordered_map<std::string_view, std::string_view> table = [] {
        std::unordered_map<std::string_view, std::string_view> t;
        for (const auto& e : kEntries) t.emplace(e.zh, e.en);  // a repeated key keeps the first
        return t;
    }();
    return table;
}

}  // namespace

std::string GameTexts::Show(const std::string& zh) {
    return In(GameSettings::Language(), zh);
}

// Translates first and fills second, because the table holds the pattern with its marks and a
// filled text would not be found. In English "等级 {}" with {"7"} becomes "Lv {}" and then "Lv 7".
std::string GameTexts::Show(const std::string& zh, const std::vector<std::string>& values) {
    return Fill(Show(zh), values);
}

std::string GameTexts::In(const std::string& language, const std::string& zh) {
    // The key is itself the Chinese text, so this way out needs no lookup.
    if (language != "en") return zh;
    const auto it = Table().find(zh);
    return it == Table().end() ? zh : std::string(it->second);
}

// Covers the array in written order with repeated keys still in it; Table() would hide a repeat,
// since it holds one entry per key.
std::span<const GameTexts::Entry> GameTexts::Entries() {
    return kEntries;
}

// Matches the whole text exactly: "等级 {}" is found, the filled "等级 7" is not.
bool GameTexts::Has(const std::string& zh) {
    return Table().count(zh) > 0;
}

// Goes through the pattern once, so a "{}" inside a value is copied and not filled in turn. Marks
// left when the values run out stay as written, and spare values are dropped: "{} / {}" with {"1"}
// gives "1 / {}". Working byte by byte does not split Chinese text wrongly, because in UTF-8 a
// brace byte never occurs inside a longer character.
std::string GameTexts::Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    auto value = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        // At the last byte compare sees one character only, so a lone "{" there is copied like any
        // other.
        if (pattern.compare(i, 2, "{}") == 0 && value != values.end()) {
            out += *value++;
            // Moves on to the closing brace, which the loop's own step then passes.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
