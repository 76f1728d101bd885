/*
 * Feeds made-up frame times to a fresh clock for each case and compares the game steps run per
 * frame, so time carried over between frames shows in the counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/FixedStepClock.h"

namespace {

struct Case {
    const char* what;
    std::vector<double> frames;  // real seconds of each drawn frame
    std::vector<int> steps;      // game steps each one runs
};

// After the one-second stall 4 steps run and the rest is dropped; otherwise the next frame would
// run more than 1.
TEST(FixedStepClock, WholeStepsOfRealTimeAndNoSpiralAfterAStall) {
    const double f = FixedStepClock::kStep;
    const std::vector<Case> cases = {
        {"60 Hz, a hair under and over", {f, f - 5e-5, f + 5e-5, f}, {1, 1, 1, 1}},
        {"120 Hz", {f / 2, f / 2, f / 2, f / 2}, {0, 1, 0, 1}},
        {"30 Hz", {2 * f, 2 * f}, {2, 2}},
        {"a stall of a second, then 60 Hz again", {1.0, f, f}, {4, 1, 1}},
        {"no time, or time going backwards", {0.0, -1.0, f}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        FixedStepClock clock;
        std::vector<int> got;
        for (const double dt : c.frames) got.push_back(clock.Advance(dt));
        EXPECT_EQ(got, c.steps) << c.what;
    }
}

}  // namespace
