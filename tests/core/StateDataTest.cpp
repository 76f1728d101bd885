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
    void Hold(const std::string& body) {
        StateData::SetLog(&log);
        ASSERT_TRUE(HttpCtrl::TakeJsonBody(body)) << body;
    }
    Log log;
};

TEST_F(StateDataTest, IntConversionTable) {
    struct Case {
        json value;
        std::optional<int> expected;
    };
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

TEST_F(StateDataTest, DropDelayIsWholeSecondsTowardZero) {
    const std::vector<std::pair<const char*, int>> cases = {
        {R"({"dropBuffDelayTime":45999})", 45}, {R"({"dropBuffDelayTime":999})", 0},
        {R"({"dropBuffDelayTime":-1500})", -1}, {R"({"dropBuffDelayTime":"60000"})", 60},
        {R"({"dropBuffDelayTime":null})", 0},
    };
    for (const auto& [body, seconds] : cases) {
        Hold(body);
        EXPECT_EQ(StateData::GetDropBuffDelayTime(), seconds) << body;
    }
}

TEST_F(StateDataTest, MissingOrMistypedMembersGiveDefaultsAndNameTheMemberOnce) {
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
    EXPECT_EQ(log.AllLines().size(), 7u);
}

}  // namespace
