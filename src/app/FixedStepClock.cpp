#include "app/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace {

// A display at 60 Hz hands out frames a hair under or over 1/60 s; this much
// short of a whole step still counts as one, so such a display steps once a frame.
constexpr double kSlack = 1e-4;  // seconds

}  // namespace

int FixedStepClock::Advance(double realSeconds) {
    if (!(realSeconds > 0.0)) return 0;
    _accrued += realSeconds;
    int steps = static_cast<int>(std::floor((_accrued + kSlack) / kStep));
    if (steps > kMaxStepsPerFrame) {
        _accrued = 0.0;  // the stall is not game time
        return kMaxStepsPerFrame;
    }
    _accrued = std::max(0.0, _accrued - steps * kStep);
    return steps;
}
