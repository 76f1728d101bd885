/*
 * Walks a square lattice over the land and turns each point into a tree, a bush or nothing. Every
 * choice is drawn from Unit, a hash of lattice index, seed and salt, so no random state is kept
 * and equal input gives equal spots. The distance helpers then decide what may stand: near enough
 * to the edge, and clear of ground, zones and track.
 */
#include "farmyard/TreeBeltPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A small integer hash, so a spot's jitter and kind follow from the map and the lattice index.
float Unit(int32_t i, int32_t j, int32_t seed, uint32_t salt) {
    // The casts make negative indices wrap as unsigned numbers, where a signed overflow would be
    // undefined.
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^
                 static_cast<uint32_t>(seed) * 83492791u ^ salt * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

// An empty list gives 1e9, so it never refuses a spot.
float Nearest(const std::vector<GroundRect>& rects, const Vec2& p) {
    float d = 1e9f;
    for (const GroundRect& r : rects) d = std::min(d, r.DistanceTo(p));
    return d;
}

}  // namespace

float GroundRect::DistanceTo(const Vec2& p) const {
    // Inside the span both differences are at most 0 and the 0 wins. For a rectangle from 0 to 10
    // on both axes, the point (13, 14) gives 3 and 4, so the distance is 5.
    const float dx = std::max({lo.x - p.x, 0.f, p.x - hi.x});
    const float dz = std::max({lo.y - p.y, 0.f, p.y - hi.y});
    return std::hypot(dx, dz);
}

float TreeBeltPlan::DistanceToTrack(const std::vector<Vec3>& track, const Vec2& p) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        const Vec2 a{track[i].x, track[i].z}, b{track[i + 1].x, track[i + 1].z};
        const Vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13,
        // 4) gives 1.3, cut to 1, and distance 5. A repeated point has length 0 and would divide
        // by zero, so it counts as its start.
        const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    if (track.size() == 1) best = glm::length(p - Vec2(track[0].x, track[0].z));
    return best;
}

std::vector<TreeSpot> TreeBeltPlan::Place(const TreeBeltInput& in) {
    GroundRect bounds = in.farmyard;
    for (const GroundRect& c : in.cells) {
        bounds.lo = glm::min(bounds.lo, c.lo);
        bounds.hi = glm::max(bounds.hi, c.hi);
    }
    bounds.lo -= Vec2(kBeltWidth);
    bounds.hi += Vec2(kBeltWidth);
    const int nx = static_cast<int>(std::ceil((bounds.hi.x - bounds.lo.x) / kStep));
    const int nz = static_cast<int>(std::ceil((bounds.hi.y - bounds.lo.y) / kStep));
    std::vector<TreeSpot> spots;
    // Both loops test the cap. Rows run from low z up, so a full list leaves the far rows bare.
    for (int j = 0; j <= nz && static_cast<int>(spots.size()) < kMaxSpots; ++j)
        for (int i = 0; i <= nx && static_cast<int>(spots.size()) < kMaxSpots; ++i) {
            // Lattice indices from a fixed origin, so a map's belt does not shift with its bounds.
            const int gi = i + static_cast<int>(std::floor(bounds.lo.x / kStep));
            const int gj = j + static_cast<int>(std::floor(bounds.lo.y / kStep));
            if (Unit(gi, gj, in.seed, 1) < 0.3f) continue;  // gaps make it a belt, not a grid
            // Each draw maps to -1.1..1.1, so neighbours 3.4 apart in a row keep at least 1.2
            // between them.
            const Vec2 at{gi * kStep + (Unit(gi, gj, in.seed, 2) * 2.f - 1.f) * kJitter,
                          gj * kStep + (Unit(gi, gj, in.seed, 3) * 2.f - 1.f) * kJitter};
            const float edge = std::min(Nearest(in.cells, at), in.farmyard.DistanceTo(at));
            if (edge > kBeltWidth) continue;
            const float pick = Unit(gi, gj, in.seed, 4);
            // A pick of 0.2 is a bush, 0.5 a fir and 0.7 a broadleaf.
            int kind = pick < 0.3f    ? TreeSpot::kBush
                       : pick < 0.62f ? TreeSpot::kFir
                                      : TreeSpot::kBroadleaf;
            // Bushes fill the first row by the fence and the land in front of the field.
            if (edge < kTreeClear + 1.f || in.bushesOnly.DistanceTo(at) == 0.f)
                kind = TreeSpot::kBush;
            // Read only after the kind is final: a spot 1.8 from a cell has become a bush, needs
            // 1.3 and stays, where a tree would need 2.4.
            const float clear = ClearanceOf(kind);
            if (edge < clear || Nearest(in.keepClear, at) < clear) continue;
            if (DistanceToTrack(in.track, at) < kTrackClear) continue;
            const float size = Unit(gi, gj, in.seed, 5);
            spots.push_back({kind, at,
                             kind == TreeSpot::kBush ? 1.6f + 0.8f * size : 2.3f + 0.9f * size,
                             360.f * Unit(gi, gj, in.seed, 6)});
        }
    return spots;
}
