// The one seeded random generator of a run (--seed), so headless runs repeat.
//
// Range(int, int) excludes its maximum, Range(float, float) includes it, as the
// game's rules are written.
#pragma once

#include <cstdint>
#include <random>

class GameRandom {
  public:
    explicit GameRandom(uint32_t seed = 1) : _gen(seed) {}
    void Seed(uint32_t seed) { _gen.seed(seed); }
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value01() { return Range(0.f, 1.f); }
    // A fingerprint of the generator's state: two runs that drew the same
    // numbers have the same one, runs that did not almost surely differ (a
    // replay's state digest uses it).
    uint64_t Fingerprint() const;

  private:
    std::mt19937 _gen;
};
