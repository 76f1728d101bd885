#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/bot/BotReport.h"

namespace {

using namespace std::chrono_literals;

// A frame that sleeps is slow and waited; the same outside the count of
// builds only in "all"; a busy one neither waited nor faulted.
TEST(BotReport, SlowFramesTellWaitsFromPreemptionAndLeaveBuildsOut) {
    BotReport report;
    const auto frame = [&report](bool duringBuild, auto&& work) {
        const BotReport::Clocks start = BotReport::Now();
        work();
        report.AddFrame(BotReport::Since(start), duringBuild);
    };
    frame(false, [] { std::this_thread::sleep_for(3ms); });
    frame(true, [] { std::this_thread::sleep_for(3ms); });
    frame(false, [] {
        volatile int n = 0;
        for (int i = 0; i < 1000; ++i) n = n + i;
    });
    const auto switches = report.SwitchFigures();
    const auto& all = switches["all"];
    const auto& outside = switches["outsideBuilds"];
    const auto& slow = switches["slowOutsideBuilds"];
    EXPECT_EQ(all["frames"], 3);
    EXPECT_GE(all["waited"], 2);
    EXPECT_EQ(outside["frames"], 2);
    EXPECT_EQ(slow["frames"], 1);
    EXPECT_EQ(slow["waited"], 1);
    EXPECT_GE(slow["waits"], 1);
    EXPECT_EQ(report.WallFigures()["over2msOutsideBuilds"], 1);
    EXPECT_LT(report.CpuFigures()["maxOutsideBuilds"].get<double>(), 2.0);  // a sleep is no CPU
}

}  // namespace
