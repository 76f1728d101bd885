#include "platform/base/GameRandom.h"

#include <sstream>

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
    std::ostringstream text;
    text << _gen;
    uint64_t hash = 1469598103934665603ull;  // FNV-1a, 64 bits
    for (const unsigned char c : text.str()) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}
