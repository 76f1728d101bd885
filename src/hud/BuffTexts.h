// The offer text of each buff type (1 saws, 2 load, 3 suction, 4 cutting,
// 5 trolley), shared by the offer popup and the automation report.
//
//   std::string text = BuffTexts::OfferText(3);   // "吸力升级3分钟"; "" outside 1..5
//   std::string title = BuffTexts::TitleText(3);  // "吸力升级", the offer's title bar
#pragma once

#include <string>

class BuffTexts {
  public:
    static constexpr int kTypeCount = 5;  // buff types 1..5
    static std::string OfferText(int type_);
    static std::string TitleText(int type_);  // the buff's name; "" outside 1..5
};
