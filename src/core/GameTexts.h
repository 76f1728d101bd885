// The one table of every text the game draws: the game's own Chinese words
// (the default, drawn exactly as written) and their English. A text is looked
// up by its Chinese; "{}" marks where a number goes, filled in order.
//
//   label->SetText(GameTexts::Show("金币不足"));              // in the language drawn
//   label->SetText(GameTexts::Show("免费钻石 +{}", {"5"}));   // "Free diamonds +5" in English
//   GameTexts::In("en", "出发");                               // "Go", whatever is drawn now
//
// Only what is drawn goes through the table: log lines, stored keys and event
// payloads stay in Chinese (a tip travels in Chinese and is translated where it
// is shown). A text missing from the table is drawn as it is, so a forgotten
// entry shows as Chinese in English, which the English test of every view finds.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class GameTexts {
  public:
    struct Entry {
        std::string_view zh, en;
    };

    // In the language the settings hold now.
    static std::string Show(const std::string& zh);
    static std::string Show(const std::string& zh, const std::vector<std::string>& values);
    // In `language` ("zh" or "en"; anything else reads as "zh").
    static std::string In(const std::string& language, const std::string& zh);
    static bool Has(const std::string& zh);
    // The table as written, for the checks that every Chinese text is there once.
    static std::span<const Entry> Entries();
    // Puts `values` into the "{}" marks of `pattern`, in order.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& values);
};
