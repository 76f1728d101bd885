#include "platform/base/GameRandom.h"

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(_gen);
}

float GameRandom::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(_gen);
}

uint64_t GameRandom::Fingerprint() const {
    // The next two numbers a copy would draw: runs that drew a different count
    // (or were seeded differently) disagree on them, and no text is made.
    std::mt19937 next = _gen;
    const uint64_t high = next();
    return (high << 32) | next();
}
