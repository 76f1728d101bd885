#include "platform/services/WallClock.h"

#include <chrono>
#include <cmath>

int64_t SystemClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t GameTimeClock::NowMs() const {
    return _epochMs + static_cast<int64_t>(std::llround(_gameSeconds() * 1000.0));
}
