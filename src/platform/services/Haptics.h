// Haptics: a light selection tick. Phones call the platform; desktop and
// headless runs only count the ticks.
#pragma once

#include <cstdint>

class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual void SelectionTick() = 0;
    virtual uint64_t tickCount() const = 0;
};

class CountingHaptics final : public IHaptics {
  public:
    void SelectionTick() override { ++_ticks; }
    uint64_t tickCount() const override { return _ticks; }

  private:
    uint64_t _ticks = 0;
};
