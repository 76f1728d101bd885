/*
 * Looks up the fixed offer and title texts by buff type, counted from 1.
 */
#include "hud/BuffTexts.h"

#include <array>

std::string BuffTexts::OfferText(int type_) {
    static const std::array<const char*, kTypeCount> texts{
        "齿轮满级3分钟", "载货无限3分钟", "吸力升级3分钟", "快速切割3分钟", "解锁运载小推车"};
    // Checked before the cast below, where type 0 would become -1 and wrap to a huge index.
    if (type_ < 1 || type_ > kTypeCount) return {};
    return texts[static_cast<size_t>(type_ - 1)];
}

std::string BuffTexts::TitleText(int type_) {
    static const std::array<const char*, kTypeCount> titles{"齿轮满级", "载货无限", "吸力升级",
                                                            "快速切割", "运载小推车"};
    if (type_ < 1 || type_ > kTypeCount) return {};
    return titles[static_cast<size_t>(type_ - 1)];
}
