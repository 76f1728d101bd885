/*
 * Describes each icon as a signed distance, negative inside, and turns that distance into
 * antialiased coverage. Small primitives give the distance to circles, boxes, bars and polygons;
 * Union and Cut join them or carve one out of another, and Shape picks the recipe for an icon.
 * Coverage evaluates a recipe at one point, so the code keeps no state between points. Order
 * matters within a recipe: what is joined after a cut stays whole, what is joined before it gets
 * carved too.
 */
#include "platform/sdl/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// A point or a vector in cell coordinates, x to the right and y up.
struct P {
    float x, y;
};
P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
float Dot(P a, P b) {
    return a.x * b.x + a.y * b.y;
}
float Len(P a) {
    return std::sqrt(Dot(a, a));
}

// Signed distances: negative inside.
float Circle(P p, P c, float r) {
    return Len(p - c) - r;
}
// A band around the circle of radius r, reaching `half` to either side of it, so its full width is
// 2 × half.
float Ring(P p, P c, float r, float half) {
    return std::abs(Len(p - c) - r) - half;
}
// `half` is the full half size, rounding included: the box is shrunk by `round` and the distance
// then grown by it, so rounding never makes the shape larger. `round` must not exceed the smaller
// half size. At the centre of a {0.62, 0.2} box with round 0.05, d is {-0.57, -0.15} and the
// result -0.15 - 0.05 = -0.2, the depth below the nearest side.
float Box(P p, P c, P half, float round = 0.f) {
    const P d{std::abs(p.x - c.x) - half.x + round, std::abs(p.y - c.y) - half.y + round};
    const P o{std::max(d.x, 0.f), std::max(d.y, 0.f)};
    return Len(o) + std::min(std::max(d.x, d.y), 0.f) - round;
}
// A bar with round ends, which reach `half` beyond a and b. The two points must differ, since the
// projection divides by their squared distance.
float Segment(P p, P a, P b, float half) {
    const P pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.f, 1.f);
    return Len({pa.x - ba.x * h, pa.y - ba.y * h}) - half;
}
// A convex polygon, corners counter-clockwise.
float Convex(P p, std::initializer_list<P> corners) {
    // Starts far inside, so the first edge replaces it; the largest distance to an edge line then
    // wins. Beyond a corner this is less than the true distance, which does no harm because
    // coverage depends only on values near zero.
    float d = -1e9f;
    const P* c = corners.begin();
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const P a = c[i], b = c[(i + 1) % n];
        const P e = b - a;
        // A bottom edge running right has e = (1, 0) and so the normal (0, -1), pointing down and
        // out. Corners listed clockwise would turn the normals inwards, and two equal neighbours
        // would divide by zero.
        const P normal{e.y / Len(e), -e.x / Len(e)};  // outwards for counter-clockwise
        d = std::max(d, Dot(p - a, normal));
    }
    return d;
}
// The nearest shape wins. The list must not be empty, as std::min needs at least one value.
float Union(std::initializer_list<float> ds) {
    return std::min(ds);
}
// Negating `hole` swaps its inside and outside, so the maximum is negative only where a point is
// in d and not in the hole.
float Cut(float d, float hole) {
    return std::max(d, -hole);
}

// A toothed wheel: radius r with `teeth` square-ish teeth of depth `tooth`.
float Gear(P p, P c, float r, int teeth, float tooth, float hole) {
    const P q = p - c;
    const float a = std::atan2(q.y, q.x);
    // One period per tooth, with a tooth centred on the +x axis. A whole number of teeth makes the
    // wave meet itself where atan2 jumps from π to -π.
    const float wave = std::cos(a * static_cast<float>(teeth));
    // Scaling by 3 and clamping flattens the wave: the rim is at r where the wave is above 1/6 and
    // at r - tooth below -1/6, with steep flanks between. The saw blade, r 0.92 and tooth 0.2,
    // thus runs between 0.92 and 0.72.
    const float outline = r - tooth + tooth * std::clamp(wave * 3.f + 0.5f, 0.f, 1.f);
    return Cut(Len(q) - outline, Circle(p, c, hole));
}

// The groove scales with r: a bale of radius 0.44 has it at 0.22, about 0.07 wide.
float Bale(P p, P c, float r) {  // a round bale seen end-on: the roll's spiral as a ring
    return Cut(Circle(p, c, r), Ring(p, c, r * 0.5f, r * 0.08f));
}

// y is the centre of the box: its top is at y + 0.2 and the wheels reach down to y - 0.45, which
// is what loads placed on it have to match.
float Cart(P p, float y) {  // the trolley: a box on two wheels, with its tow bar
    return Union({Box(p, {0.f, y}, {0.62f, 0.2f}, 0.05f), Circle(p, {-0.38f, y - 0.3f}, 0.15f),
                  Circle(p, {0.38f, y - 0.3f}, 0.15f),
                  Segment(p, {0.62f, y}, {0.9f, y + 0.1f}, 0.05f)});
}

// Three bars that end together at x0 + 0.3; the middle one starts 0.1 further left.
float SpeedLines(P p, float x0, float y0) {
    return Union({Segment(p, {x0, y0 + 0.2f}, {x0 + 0.3f, y0 + 0.2f}, 0.05f),
                  Segment(p, {x0 - 0.1f, y0}, {x0 + 0.3f, y0}, 0.05f),
                  Segment(p, {x0, y0 - 0.2f}, {x0 + 0.3f, y0 - 0.2f}, 0.05f)});
}

// Both states share the body, from y = -0.75 to 0.15. The closed lid starts at 0.07 and overlaps
// it, so no gap shows, and the band and plate are then cut through the joined shape.
float Chest(P p, bool open) {
    const float body = Box(p, {0.f, -0.3f}, {0.8f, 0.45f}, 0.08f);
    const float band = Box(p, {0.f, -0.05f}, {0.8f, 0.05f});
    const float plate = Box(p, {0.f, -0.12f}, {0.12f, 0.14f}, 0.03f);
    if (!open) {
        const float lid = Box(p, {0.f, 0.35f}, {0.8f, 0.28f}, 0.25f);
        return Cut(Cut(Union({body, lid}), band), plate);
    }
    // The lid thrown back, coins showing over the rim.
    const float lid = Convex(p, {{-0.8f, 0.25f}, {0.8f, 0.25f}, {0.7f, 0.8f}, {-0.7f, 0.8f}});
    const float coins = Union({Circle(p, {-0.35f, 0.18f}, 0.2f), Circle(p, {0.f, 0.24f}, 0.22f),
                               Circle(p, {0.35f, 0.18f}, 0.2f)});
    // The coins join last, so neither the plate nor the lid's opening cuts them, and they bridge
    // the gap between the rim at 0.15 and the lid at 0.25.
    return Union({Cut(body, plate), Cut(lid, Box(p, {0.f, 0.52f}, {0.62f, 0.16f})), coins});
}

// Returns the distance from p to the icon's outline. Parts are placed by hand in the -1..1 cell,
// and what lies outside it is not drawn.
float Shape(SpriteShape s, P p) {
    switch (s) {
        case SpriteShape::Gem: {  // a cut gem: a flat crown over a pointed pavilion, its facets cut
                                  // in
            const float gem =
                Union({Convex(p, {{0.95f, 0.25f}, {0.5f, 0.75f}, {-0.5f, 0.75f}, {-0.95f, 0.25f}}),
                       Convex(p, {{0.95f, 0.25f}, {-0.95f, 0.25f}, {0.f, -0.95f}})});
            // The first bar lies on y = 0.25, the edge that crown and pavilion share, so the two
            // read as separate faces.
            const float facets = Union({Segment(p, {-0.95f, 0.25f}, {0.95f, 0.25f}, 0.035f),
                                        Segment(p, {-0.3f, 0.25f}, {0.f, -0.95f}, 0.03f),
                                        Segment(p, {0.3f, 0.25f}, {0.f, -0.95f}, 0.03f),
                                        Segment(p, {-0.3f, 0.25f}, {-0.1f, 0.75f}, 0.03f),
                                        Segment(p, {0.3f, 0.25f}, {0.1f, 0.75f}, 0.03f)});
            return Cut(gem, facets);
        }
        case SpriteShape::Coin:  // a disc with a raised rim and a slot
            return Cut(Cut(Circle(p, {0, 0}, 0.94f), Ring(p, {0, 0}, 0.7f, 0.05f)),
                       Box(p, {0, 0}, {0.1f, 0.34f}, 0.05f));
        case SpriteShape::Video:  // a screen with the play triangle
            return Union(
                {Cut(Box(p, {0, 0}, {0.92f, 0.7f}, 0.18f), Box(p, {0, 0}, {0.78f, 0.56f}, 0.1f)),
                 Convex(p, {{-0.25f, -0.34f}, {0.38f, 0.f}, {-0.25f, 0.34f}})});
        case SpriteShape::BuffSaw:  // a saw blade
            return Gear(p, {0, 0}, 0.92f, 10, 0.2f, 0.22f);
        case SpriteShape::BuffLoad:  // three bales stacked
            return Union({Bale(p, {-0.46f, -0.42f}, 0.44f), Bale(p, {0.46f, -0.42f}, 0.44f),
                          Bale(p, {0.f, 0.36f}, 0.44f)});
        case SpriteShape::BuffPull: {  // a magnet, its tips cut off
            // Cutting everything above y = -0.1 leaves the lower half of a ring between radii 0.33
            // and 0.77. The legs span the same 0.33 to 0.77 in x and start at -0.1, so they carry
            // on from it without a step.
            const float u = Cut(Ring(p, {0, -0.1f}, 0.55f, 0.22f), Box(p, {0, 0.5f}, {1.f, 0.6f}));
            const float legs = Union(
                {Box(p, {-0.55f, 0.35f}, {0.22f, 0.45f}), Box(p, {0.55f, 0.35f}, {0.22f, 0.45f})});
            return Cut(Union({u, legs}), Box(p, {0, 0.58f}, {1.f, 0.04f}));
        }
        case SpriteShape::BuffPower:  // a lightning bolt
            return Union(
                {Convex(p, {{-0.1f, 0.95f}, {-0.5f, -0.05f}, {0.05f, -0.05f}, {0.35f, 0.95f}}),
                 Convex(p, {{0.5f, 0.15f}, {-0.05f, 0.15f}, {-0.15f, -0.95f}})});
        case SpriteShape::BuffTrolley:
            return Union(
                {Cart(p, -0.2f), Bale(p, {-0.25f, 0.35f}, 0.28f), Bale(p, {0.25f, 0.35f}, 0.28f)});
        case SpriteShape::UpSawNum:  // three blades side by side
            return Union({Gear(p, {-0.56f, -0.3f}, 0.4f, 7, 0.1f, 0.1f),
                          Gear(p, {0.56f, -0.3f}, 0.4f, 7, 0.1f, 0.1f),
                          Gear(p, {0.f, 0.42f}, 0.4f, 7, 0.1f, 0.1f)});
        case SpriteShape::UpSawSpeed:  // a blade with speed lines
            return Union(
                {Gear(p, {0.28f, 0.f}, 0.62f, 9, 0.14f, 0.16f), SpeedLines(p, -0.9f, 0.f)});
        case SpriteShape::UpProngs:  // a blade of few, long prongs
            return Gear(p, {0, 0}, 0.94f, 5, 0.42f, 0.2f);
        case SpriteShape::UpCarSpeed: {  // a speedometer
            const float dial =
                Cut(Ring(p, {0, -0.2f}, 0.75f, 0.12f), Box(p, {0, -0.75f}, {1.f, 0.55f}));
            return Union(
                {dial, Segment(p, {0, -0.2f}, {0.45f, 0.3f}, 0.08f), Circle(p, {0, -0.2f}, 0.14f)});
        }
        case SpriteShape::UpCarCap: {  // a car with a bale on its bed
            const float car =
                Union({Box(p, {0.f, -0.3f}, {0.85f, 0.18f}, 0.05f),
                       Box(p, {0.5f, 0.05f}, {0.28f, 0.3f}, 0.06f),
                       Circle(p, {-0.5f, -0.55f}, 0.22f), Circle(p, {0.5f, -0.55f}, 0.22f)});
            // The window is cut before the bale joins, so it cannot bite into it. The bale's
            // lowest point, 0.2 - 0.32 = -0.12, is just the top of the bed.
            return Union(
                {Cut(car, Box(p, {0.52f, 0.1f}, {0.16f, 0.14f})), Bale(p, {-0.35f, 0.2f}, 0.32f)});
        }
        case SpriteShape::UpTrolleySpeed:
            return Union({Cart(p, 0.05f), SpeedLines(p, -0.95f, 0.55f)});
        case SpriteShape::UpTrolleyCap:
            return Union({Cart(p, -0.4f), Bale(p, {-0.3f, 0.05f}, 0.26f),
                          Bale(p, {0.3f, 0.05f}, 0.26f), Bale(p, {0.f, 0.55f}, 0.26f)});
        case SpriteShape::BoxClosed:
            return Chest(p, false);
        case SpriteShape::BoxOpen:
            return Chest(p, true);
        case SpriteShape::Lock: {
            const float shackle =
                Cut(Ring(p, {0, 0.25f}, 0.4f, 0.1f), Box(p, {0, -0.2f}, {1.f, 0.45f}));
            const float legs =
                Union({Box(p, {-0.4f, 0.1f}, {0.1f, 0.15f}), Box(p, {0.4f, 0.1f}, {0.1f, 0.15f})});
            // The body's top at 0.08 covers the lower ends of the legs, which reach down to -0.05.
            const float body = Box(p, {0, -0.42f}, {0.68f, 0.5f}, 0.12f);
            const float hole =
                Union({Circle(p, {0, -0.32f}, 0.13f), Box(p, {0, -0.55f}, {0.05f, 0.2f})});
            return Union({shackle, legs, Cut(body, hole)});
        }
        case SpriteShape::Harvester: {  // seen from the side, driving right
            const float body = Union({Box(p, {-0.15f, -0.25f}, {0.6f, 0.2f}, 0.05f),
                                      Box(p, {-0.2f, 0.2f}, {0.28f, 0.3f}, 0.08f),
                                      Box(p, {0.35f, -0.1f}, {0.2f, 0.14f}, 0.04f),
                                      Box(p, {-0.65f, 0.05f}, {0.04f, 0.3f})});
            const float window = Box(p, {-0.2f, 0.25f}, {0.18f, 0.17f}, 0.04f);
            const float wheels =
                Union({Circle(p, {-0.45f, -0.5f}, 0.3f), Circle(p, {0.3f, -0.55f}, 0.22f)});
            const float hubs =
                Union({Circle(p, {-0.45f, -0.5f}, 0.1f), Circle(p, {0.3f, -0.55f}, 0.08f)});
            const float reel =
                Cut(Circle(p, {0.75f, -0.3f}, 0.22f), Circle(p, {0.75f, -0.3f}, 0.12f));
            // Circles 0.06 larger than the wheels, cut from the body before the wheels join: they
            // leave a clear rim around each wheel, which would otherwise merge with the body.
            const float gapAroundWheels =
                Union({Circle(p, {-0.45f, -0.5f}, 0.36f), Circle(p, {0.3f, -0.55f}, 0.28f)});
            return Union({Cut(Cut(body, window), gapAroundWheels), Cut(wheels, hubs), reel});
        }
        default:
            // Far outside, so the plain shapes, which have no recipe here, get no coverage.
            return 1.f;
    }
}

}  // namespace

namespace ui_icons {

// aa is the width of the soft edge in cell units and must be above zero. With 1.5 / 56 for a
// 112-texel cell, coverage runs from 1 to 0 over 1.5 texels centred on the outline.
float Coverage(SpriteShape icon, float x, float y, float aa) {
    return std::clamp(0.5f - Shape(icon, {x, y}) / aa, 0.f, 1.f);
}

// Matches the whole name and minds case, so callers lower it first. Square is no icon and stands
// for "not found".
SpriteShape ByName(const std::string& n) {
    static const std::pair<const char*, SpriteShape> kNames[] = {
        {"coin", SpriteShape::Coin},
        {"video", SpriteShape::Video},
        {"buff_saw", SpriteShape::BuffSaw},
        {"buff_load", SpriteShape::BuffLoad},
        {"buff_pull", SpriteShape::BuffPull},
        {"buff_power", SpriteShape::BuffPower},
        {"buff_trolley", SpriteShape::BuffTrolley},
        {"up_sawnumlev", SpriteShape::UpSawNum},
        {"up_sawspeedlev", SpriteShape::UpSawSpeed},
        {"up_sawprongslev", SpriteShape::UpProngs},
        {"up_carspeedlev", SpriteShape::UpCarSpeed},
        {"up_carcaplev", SpriteShape::UpCarCap},
        {"up_trolleyspeedlev", SpriteShape::UpTrolleySpeed},
        {"up_trolleycaplev", SpriteShape::UpTrolleyCap},
        {"box_closed", SpriteShape::BoxClosed},
        {"box_open", SpriteShape::BoxOpen},
        {"lock", SpriteShape::Lock},
        {"harvester", SpriteShape::Harvester},
    };
    for (const auto& [name, shape] : kNames)
        if (n == name) return shape;
    return SpriteShape::Square;
}

}  // namespace ui_icons
