/*
 * Uses up a queued reading without asking the inner clock, and reports it before returning.
 */
#include "platform/services/ScriptedClock.h"

int64_t ScriptedClock::NowMs() const {
    int64_t ms = 0;
    if (_queued.empty()) {
        ms = _inner.NowMs();
    } else {
        ms = _queued.front();
        _queued.pop_front();
    }
    if (_observer) _observer(ms);
    return ms;
}
