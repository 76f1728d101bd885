// Where the trees and bushes round the farm and the field stand for one map:
// a jittered lattice over the land round the map's cells and the farmyard,
// kept to a belt along their edge and clear of every cell, the farmyard's
// buildings, zones and pond, and the trolley line. The same map always gets
// the same belt (the lattice's jitter is seeded by the map number).
//
//   TreeBeltInput in{.cells = squares, .farmyard = yard, .keepClear = {pond}, .track = points};
//   for (const TreeSpot& s : TreeBeltPlan::Place(in)) put(s.kind, s.at, s.scale, s.yaw);
//
// Plain data in, plain data out: no scene, so every map's belt can be checked alone.
#pragma once

#include <vector>

#include "platform/base/MathTypes.h"

struct GroundRect {  // axis-aligned, world x and z
    Vec2 lo, hi;
    // World units from the point to the rectangle (0 inside).
    float DistanceTo(const Vec2& p) const;
};

struct TreeBeltInput {
    std::vector<GroundRect> cells;      // every cell of the map
    GroundRect farmyard;                // the farmyard: trees stand round it, not in it
    std::vector<GroundRect> keepClear;  // zones, the pond: nothing stands on them
    std::vector<Vec3> track;            // the trolley line in use, as a polyline
    // Only bushes stand here: tall trees between the farmyard and the field's first row
    // would hide the car from the camera behind it.
    GroundRect bushesOnly{{0.f, 0.f}, {0.f, 0.f}};
    int seed = 0;
};

struct TreeSpot {
    enum Kind { kBroadleaf = 0, kFir = 1, kBush = 2 };
    int kind = kBroadleaf;  // the Tree model's style
    Vec2 at;                // world x, z
    float scale = 1.f;      // of the model
    float yawDeg = 0.f;
};

class TreeBeltPlan {
  public:
    static constexpr float kStep = 3.4f;       // lattice spacing, world units
    static constexpr float kJitter = 1.1f;     // each way from the lattice point
    static constexpr float kBeltWidth = 11.f;  // how far from the edge trees still stand
    static constexpr float kTreeClear = 2.4f;  // a tree's crown from anything it must not touch
    static constexpr float kBushClear = 1.3f;
    static constexpr float kTrackClear = 3.f;  // from the track's centre line
    static constexpr int kMaxSpots = 320;

    static std::vector<TreeSpot> Place(const TreeBeltInput& in);
    // World units from the point to the polyline (a large number for no track).
    static float DistanceToTrack(const std::vector<Vec3>& track, const Vec2& p);
    // The distance a spot of this kind keeps from cells, zones and the farmyard.
    static float ClearanceOf(int kind) { return kind == TreeSpot::kBush ? kBushClear : kTreeClear; }
};
