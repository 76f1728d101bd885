// What the sun's shadow map holds, caster by caster, and what a frame must draw into it
// so that it holds this frame's casters: the map is kept from frame to frame and only
// mended where something changed.
//
// A depth map keeps, in each texel, the nearest of the casters drawn over it, whatever
// their order. So a caster that came (a bale landed, the car in its new place) is drawn
// over the map as it is, and a caster that went (a bale picked up, the car where it was)
// is taken out by clearing the texels its shadow could cover and drawing again the casters
// of this frame that reach into them. The rest of the map is left alone: while the car
// drives, the trees, buildings, fences and bales lying about are not drawn again. The
// whole map is drawn when the sun's box moved, on the first frame, or when the mending
// would cover a large part of it.
//
//   KeptShadow kept;
//   kept.Begin(lightViewProj, sun.size());
//   for (each caster) kept.Add(kind, model, centre, radius);  // kind: its shadow mesh
//   const KeptShadow::Plan& plan = kept.Compare();   // now counted as drawn
//   if (plan.whole) clear, draw every caster of plan.draw;
//   else { clear plan.cleared; draw plan.draw inside plan.scissor; }
//   kept.Forget();                                   // the map was drawn from something else
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/MathTypes.h"

class KeptShadow {
  public:
    struct Rect {  // texels of the map, x1 and y1 excluded
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
        bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        Rect Joined(const Rect& o) const;
    };
    struct Caster {
        uint64_t key;   // the kind and the matrix, hashed: a caster that moved is another
        uint32_t kind;  // the caller's number for its shadow mesh and face culling
        Mat4 model;
        Rect reach;  // the texels its shadow can cover
    };
    struct Plan {
        bool whole = false;               // clear the map and draw every caster
        std::vector<Rect> cleared;        // else: these texels made farthest first,
        std::vector<const Caster*> draw;  // then these drawn (every caster when whole),
        Rect scissor;                     // inside this rectangle
        int came = 0, went = 0;           // casters new to the map, and gone from it
        bool nothing() const { return !whole && draw.empty() && cleared.empty(); }
    };

    // Mending past this share of the map's texels draws the whole map instead.
    static constexpr double kWholeShare = 0.35;
    static constexpr size_t kMostRects = 12;  // more cleared rectangles: merged into one

    void Begin(const Mat4& lightViewProj, int mapSize);
    // `centre` and `radius` bound the caster's shadow mesh in the world.
    void Add(uint32_t kind, const Mat4& model, const Vec3& centre, float radius);
    // What to draw so that the map holds the casters added since Begin; from now on it
    // counts as holding them.
    const Plan& Compare();
    void Forget() { _valid = false; }

  private:
    struct Keyed {
        uint64_t key;
        uint32_t at;  // in the casters' list
        bool operator<(const Keyed& o) const { return key < o.key || (key == o.key && at < o.at); }
    };
    void PlanWhole();
    void AddCleared(Rect r);

    Mat4 _light{0.f}, _drawnLight{0.f};
    int _mapSize = 0, _drawnSize = 0;
    Vec2 _texelsPerUnit{0.f};  // of the sun's box across and up
    std::vector<Caster> _now, _drawn;
    std::vector<Keyed> _nowOrder, _drawnOrder;  // by key
    Plan _plan;
    bool _valid = false;
};
