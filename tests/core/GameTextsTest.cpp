// The one table of drawn words: each Chinese text has one English, with the same
// number marks, and the English is free of Chinese; a text outside the table is
// drawn as it is; numbers go into their marks in order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameTexts.h"

namespace {

bool HasChinese(std::string_view text) {
    // UTF-8 lead bytes of U+2E80..U+9FFF (CJK) and U+FF00..U+FFEF (full-width forms).
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        if ((b0 & 0xF0u) == 0xE0u && ((code >= 0x2E80 && code <= 0x9FFF) || code >= 0xFF00))
            return true;
    }
    return false;
}

size_t Marks(std::string_view text) {
    size_t n = 0;
    for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2))
        ++n;
    return n;
}

TEST(GameTextsTest, EveryChineseTextOnceWithAnEnglishOfItsOwnShape) {
    std::set<std::string_view> seen;
    for (const GameTexts::Entry& e : GameTexts::Entries()) {
        EXPECT_TRUE(seen.insert(e.zh).second) << "twice in the table: " << e.zh;
        EXPECT_TRUE(HasChinese(e.zh) || e.zh.find("{}") != std::string_view::npos) << e.zh;
        EXPECT_FALSE(e.en.empty()) << e.zh;
        EXPECT_FALSE(HasChinese(e.en)) << e.zh << " -> " << e.en;
        EXPECT_EQ(Marks(e.zh), Marks(e.en)) << e.zh;
    }
}

TEST(GameTextsTest, LanguagesMissingTextsAndNumberMarks) {
    EXPECT_EQ(GameTexts::In("zh", "金币不足"), "金币不足");
    EXPECT_EQ(GameTexts::In("en", "金币不足"), "Not enough coins");
    EXPECT_EQ(GameTexts::In("fr", "金币不足"), "金币不足");  // unknown: the default
    EXPECT_EQ(GameTexts::In("en", "不在表里"), "不在表里");  // missing: as written
    EXPECT_EQ(GameTexts::Fill(GameTexts::In("en", "免费钻石 +{}"), {"5"}), "Free diamonds +5");
    EXPECT_EQ(GameTexts::Fill("{}/{}", {"3"}), "3/{}");  // a value short: the mark stays
    EXPECT_EQ(GameTexts::Fill("+{}", {"1", "2"}), "+1");
}

}  // namespace
