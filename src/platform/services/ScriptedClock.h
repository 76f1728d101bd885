// A wall clock in front of another: readings set ahead are given out first, in
// order, and every reading is reported. So a recorded session hands the
// readings its ad intervals used to the journal, and a replay hands them back.
//
//   ScriptedClock clock(systemClock);
//   clock.SetReadingObserver([&](int64_t ms) { journal.Note("clock " + ...); });
//   clock.QueueReading(1767225600123);   // the next NowMs() returns this
//   clock.NowMs();                       // then the inner clock again
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/services/WallClock.h"

class ScriptedClock final : public IWallClock {
  public:
    explicit ScriptedClock(const IWallClock& inner) : _inner(inner) {}

    int64_t NowMs() const override;

    void QueueReading(int64_t ms) { _queued.push_back(ms); }
    size_t queuedReadings() const { return _queued.size(); }
    // Null: none.
    void SetReadingObserver(std::function<void(int64_t ms)> observer) {
        _observer = std::move(observer);
    }

  private:
    const IWallClock& _inner;
    mutable std::deque<int64_t> _queued;  // a reading takes the oldest
    std::function<void(int64_t)> _observer;
};
