#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace {

// A fault that logs every frame keeps the log at its bound: the oldest lines
// go, their count is kept, and what is taken is never given twice.
TEST(Log, KeepsItsLastLinesAndCountsTheDroppedOnes) {
    Log log(10);
    for (int i = 0; i < 4; ++i) log.Write("line " + std::to_string(i));
    EXPECT_EQ(log.TakeLines().size(), 4u);
    for (int i = 4; i < 25; ++i) log.Write("line " + std::to_string(i));
    EXPECT_EQ(log.AllLines().size(), 10u);
    EXPECT_EQ(log.dropped(), 15u);
    EXPECT_EQ(log.AllLines().front(), "line 15");
    const auto taken = log.TakeLines();  // lines 4..14 went before anyone took them
    ASSERT_EQ(taken.size(), 10u);
    EXPECT_EQ(taken.front(), "line 15");
    EXPECT_EQ(taken.back(), "line 24");
    log.Write("line 25");
    EXPECT_EQ(log.TakeLines(), std::vector<std::string>{"line 25"});
}

}  // namespace
