// Wall clock in milliseconds since 1970-01-01 UTC, for advertising time stamps.
//
// Window mode uses the system clock; headless runs use a clock that follows
// game time from a fixed epoch, so interval rules repeat frame for frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IWallClock {
  public:
    virtual ~IWallClock() = default;
    virtual int64_t NowMs() const = 0;
};

class SystemClock final : public IWallClock {
  public:
    int64_t NowMs() const override;
};

// epochMs + game seconds × 1000, game seconds read through `gameSeconds`.
class GameTimeClock final : public IWallClock {
  public:
    static constexpr int64_t kDefaultEpochMs = 1767225600000;  // 2026-01-01 00:00 UTC
    GameTimeClock(std::function<double()> gameSeconds, int64_t epochMs = kDefaultEpochMs)
        : _gameSeconds(std::move(gameSeconds)), _epochMs(epochMs) {}
    int64_t NowMs() const override;

  private:
    std::function<double()> _gameSeconds;
    int64_t _epochMs;
};

// Another clock with the paused stretches taken out, so that intervals measured
// on it (the ads' minimum gaps) wait while the game is paused.
class PausableClock final : public IWallClock {
  public:
    explicit PausableClock(std::unique_ptr<IWallClock> inner) : _inner(std::move(inner)) {}
    int64_t NowMs() const override;
    void SetPaused(bool paused);

  private:
    std::unique_ptr<IWallClock> _inner;
    std::optional<int64_t> _pausedAt;  // the inner time the pause began
    int64_t _pausedMs = 0;             // paused time of the pauses that ended
};
