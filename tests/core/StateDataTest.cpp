/*
 * Feeds small JSON bodies to HttpCtrl and checks what StateData then reports, both the value and
 * the number of log lines. The configuration is static state shared by the whole process, so the
 * fixture resets it around every test. The two conversion tables call StateData directly and need
 * no body. The other tests must first put a body and a log in place through Hold, since they also
 * check that a refused member is reported once, however often it is read.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/HttpCtrl.h"
#include "core/StateData.h"
#include "platform/base/Log.h"

namespace {

using nlohmann::json;

class StateDataTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        EventManager::Reset();
        HttpCtrl::Reset();
        StateData::Reset();
    }
    // ASSERT_TRUE leaves only this helper when a body is refused; the calling test carries on with
    // its own checks.
    void Hold(const std::string& body) {
        StateData::SetLog(&log);
        ASSERT_TRUE(HttpCtrl::TakeJsonBody(body)) << body;
    }
    // StateData is given the address of this member, so assigning a new Log to it empties the
    // record without attaching it again.
    Log log;
};

TEST_F(StateDataTest, IntConversionTable) {
    struct Case {
        json value;
        std::optional<int> expected;
    };
    // Halves round to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Text may carry outer spaces
    // and one sign, but no fraction or exponent. Null counts as 0 while empty text has no value,
    // and 4294967296, too big for an int, is refused rather than wrapped.
    const std::vector<Case> cases = {
        {json(800), 800},
        {json(-3), -3},
        {json(2.5), 2},
        {json(3.5), 4},
        {json(-2.5), -2},
        {json(2.4999), 2},
        {json("45000"), 45000},
        {json(" -12 "), -12},
        {json("+7"), 7},
        {json("12.5"), std::nullopt},
        {json("1e3"), std::nullopt},
        {json("+-3"), std::nullopt},
        {json(""), std::nullopt},
        {json(true), 1},
        {json(false), 0},
        {json(nullptr), 0},
        {json(4294967296LL), std::nullopt},
        {json(1e300), std::nullopt},
        {json::array({1}), std::nullopt},
        {json::object(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StateData::ToInt(c.value), c.expected) << c.value.dump();
}

TEST_F(StateDataTest, TextFormTable) {
    EXPECT_EQ(StateData::ToText(json(true)), "True");
    EXPECT_EQ(StateData::ToText(json(false)), "False");
    EXPECT_EQ(StateData::ToText(json(1500)), "1500");
    EXPECT_EQ(StateData::ToText(json(-2)), "-2");
    EXPECT_EQ(StateData::ToText(json(0.5)), "0.5");
    EXPECT_EQ(StateData::ToText(json("已满级")), "已满级");
    EXPECT_EQ(StateData::ToText(json(nullptr)), "");
}

// Every configured number has a range (docs/remote-config.md); outside it the
// built-in default holds and the log names the member once.
TEST_F(StateDataTest, ConfiguredNumbersOutsideTheirRangeTakeTheDefault) {
    // The value is JSON source, so quotes inside it make a JSON string. The expected result is
    // text because the getters return different types.
    struct Case {
        const char* member;
        const char* value;  // JSON
        std::string expected;
        bool defaulted;
    };
    // The last return takes any name not tested above it, so a new member needs its own branch or
    // it would read delayShowTime.
    const auto read = [](const std::string& member) -> std::string {
        if (member == "dropBuffDelayTime") return std::to_string(StateData::GetDropBuffDelayTime());
        if (member == "nativeInsertDelayTime")
            return std::to_string(StateData::GetNativeInsertDelayTime());
        if (member == "nativeBigDelayTime")
            return std::to_string(StateData::GetNativeBigDelayTime());
        if (member == "rewardViewDelayTime")
            return std::to_string(StateData::GetRewardViewDelayTime());
        if (member == "btnScale") return std::to_string(StateData::GetBtnScale());
        return StateData::GetDelayShowTime();
    };
    // Rows sit on both sides of a limit: 1000 ms gives 1 second, while 999 falls back to 30. The
    // null row also falls back, as null converts to 0. For delayShowTime 0 is valid and the
    // default is empty text.
    const std::vector<Case> cases = {
        {"dropBuffDelayTime", "45999", "45", false},  // whole seconds toward zero
        {"dropBuffDelayTime", "\"60000\"", "60", false},
        {"dropBuffDelayTime", "1000", "1", false},
        {"dropBuffDelayTime", "3600000", "3600", false},
        {"dropBuffDelayTime", "999", "30", true},  // a buff after every cell
        {"dropBuffDelayTime", "0", "30", true},
        {"dropBuffDelayTime", "-1500", "30", true},
        {"dropBuffDelayTime", "null", "30", true},
        {"dropBuffDelayTime", "3600001", "30", true},
        {"nativeInsertDelayTime", "0", "30000", true},  // an interstitial on every view
        {"nativeInsertDelayTime", "-5", "30000", true},
        {"nativeInsertDelayTime", "9223372036854775807", "30000", true},
        {"nativeInsertDelayTime", "1000", "1000", false},
        {"nativeBigDelayTime", "0", "30000", true},
        {"rewardViewDelayTime", "-1", "30000", true},
        {"rewardViewDelayTime", "60000", "60000", false},
        {"btnScale", "800", "800", false},
        {"btnScale", "0", "1000", true},
        {"btnScale", "5000", "1000", true},
        {"delayShowTime", "1500", "1500", false},
        {"delayShowTime", "\"2000\"", "2000", false},
        {"delayShowTime", "0", "0", false},
        {"delayShowTime", "9223372036854775807", "", true},  // a close button that never comes
        {"delayShowTime", "10001", "", true},
        {"delayShowTime", "-1", "", true},
        {"delayShowTime", "\"soon\"", "", true},
    };
    for (const Case& c : cases) {
        // Several rows expect a log line for the same member, so the once-only record has to be
        // cleared between rows.
        Reset();
        log = Log();
        Hold(std::string("{\"") + c.member + "\":" + c.value + "}");
        const std::string where = std::string(c.member) + "=" + c.value;
        EXPECT_EQ(read(c.member), c.expected) << where;
        // The second read must give the same answer and add no second log line.
        EXPECT_EQ(read(c.member), c.expected) << where;
        EXPECT_EQ(log.AllLines().size(), c.defaulted ? 1u : 0u) << where;
    }
}

TEST_F(StateDataTest, MissingOrMistypedMembersGiveDefaultsAndNameTheMemberOnce) {
    // Three members have the wrong type, four that are read below are absent, and canBtnAni is
    // valid. A numeric 1 does not count as true for inAudit.
    Hold(R"({"inAudit":1,"btnScale":"big","nativeBigDelayTime":[1],"canBtnAni":{"a":[1,2]}})");
    EXPECT_FALSE(StateData::GetAuditState());
    EXPECT_FALSE(StateData::GetAuditState());
    EXPECT_FALSE(StateData::GetIsDebug());
    EXPECT_EQ(StateData::GetBtnScale(), 1000);
    EXPECT_EQ(StateData::GetNativeBigDelayTime(), 30000);
    EXPECT_EQ(StateData::GetNativeInsertDelayTime(), 30000);
    EXPECT_EQ(StateData::GetDropBuffDelayTime(), 30);
    EXPECT_EQ(StateData::GetValue("delayShowTime"), "");
    EXPECT_EQ(StateData::GetValue("canBtnAni"), R"({"a":[1,2]})");  // any JSON reads as text
    for (const char* member : {"inAudit", "isDebug", "btnScale", "nativeBigDelayTime",
                               "nativeInsertDelayTime", "dropBuffDelayTime", "delayShowTime"}) {
        int lines = 0;
        for (const auto& l : log.AllLines())
            if (l.find(std::string("\"") + member + "\"") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << member;
    }
    // Seven refused members and seven lines in total, so reading canBtnAni as text logged nothing.
    EXPECT_EQ(log.AllLines().size(), 7u);
}

}  // namespace
