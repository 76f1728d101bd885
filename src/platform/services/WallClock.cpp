/*
 * Supplies milliseconds from the system clock, from game time, or from an inner clock less its
 * pauses.
 */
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

int64_t PausableClock::NowMs() const {
    return (_pausedAt ? *_pausedAt : _inner->NowMs()) - _pausedMs;
}

void PausableClock::SetPaused(bool paused) {
    // Pausing again while paused keeps the first start.
    if (paused && !_pausedAt) _pausedAt = _inner->NowMs();
    if (!paused && _pausedAt) {
        // Paused at 1000 and resumed at 1500, inner time 1600 reads 1100.
        _pausedMs += _inner->NowMs() - *_pausedAt;
        _pausedAt.reset();
    }
}
