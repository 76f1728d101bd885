#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshTints.h"

namespace {
using mesh_tints::kOwn;
using mesh_tints::Shade;
constexpr float kTau = 6.2831853f;
const Vec4 kTyre{0.13f, 0.13f, 0.14f, 0.f};  // fixed colours of details
const Vec4 kSteel{0.55f, 0.57f, 0.6f, 0.f};
const Vec4 kTrunk{0.42f, 0.28f, 0.16f, 0.f};
const Vec4 kWindow{0.35f, 0.55f, 0.75f, 0.f};
const Vec4 kDoorWood{0.45f, 0.3f, 0.18f, 0.f};
const Vec4 kDirt{0.56f, 0.44f, 0.3f, 0.f};
const Vec4 kFrame{0.97f, 0.96f, 0.92f, 0.f};
const Vec4 kSignBoard{0.36f, 0.24f, 0.14f, 0.f};
// What each building's sign shows (the zone icons of MeshBuilderFarm): the barn upgrades,
// the shop sells skins, the map house travels, the shed buys hay.
constexpr int kSignIcons[] = {1, 2, 3, 0};

}  // namespace

// The normal goes through the matrix with w = 0, so translation leaves it alone, and is then
// brought back to unit length. The returned index lets callers address the next vertices as i + 1,
// i + 2, as long as nothing else is added in between.
uint32_t MeshBuilder::Add(const Vec3& p, const Vec3& n, const Vec2& uv, const Vec4& tint,
                          float bend) {
    const Vec3 wp = Vec3(_place * Vec4(p, 1.f));
    const Vec3 wn = glm::normalize(Vec3(_place * Vec4(n, 0.f)));
    _out.vertices.push_back({wp, wn, uv, tint, bend});
    return static_cast<uint32_t>(_out.vertices.size() - 1);
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& tint,
                       float bendA, float bendB) {
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const float w = glm::length(b - a), h = glm::length(d - a);
    const uint32_t i = Add(a, n, {0, 0}, tint, bendA);
    Add(b, n, {w, 0}, tint, bendA);
    Add(c, n, {w, h}, tint, bendB);
    Add(d, n, {0, h}, tint, bendB);
    _out.indices.insert(_out.indices.end(), {i, i + 1, i + 2});
    // A full disc's quads close at its centre: their second half would have no area, and
    // the driver sets up every triangle it is sent.
    if (c != d) _out.indices.insert(_out.indices.end(), {i, i + 2, i + 3});
}

// Texture coordinates are the corners' own x and z, a projection from straight above.
void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& tint) {
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const uint32_t i = Add(a, n, {a.x, a.z}, tint);
    Add(b, n, {b.x, b.z}, tint);
    Add(c, n, {c.x, c.z}, tint);
    _out.indices.insert(_out.indices.end(), {i, i + 1, i + 2});
}

// c is the centre and s the full size. Each face gets four vertices of its own, 24 in all, because
// a shared corner could hold only one normal and the edges would look rounded.
void MeshBuilder::Box(const Vec3& c, const Vec3& s, const Vec4& tint) {
    const Vec3 h = s * 0.5f;
    auto P = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
    Quad(P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1), tint);      // top
    Quad(P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), tint);  // bottom
    Quad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), tint);      // +Z
    Quad(P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), tint);  // -Z
    Quad(P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), tint);      // +X
    Quad(P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), tint);  // -X
}

void MeshBuilder::Cylinder(const Vec3& base, float r, float height, int sides, const Vec4& tint) {
    const Vec3 up{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * i / sides, a1 = kTau * (i + 1) / sides;
        const Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        const uint32_t s = Add(base + d0 * r, d0, {r * a0, 0}, tint);
        Add(base + d1 * r, d1, {r * a1, 0}, tint);
        Add(base + d1 * r + up, d1, {r * a1, height}, tint);
        Add(base + d0 * r + up, d0, {r * a0, height}, tint);
        _out.indices.insert(_out.indices.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
    }
    // The caps are fans from one rim corner: two triangles fewer each than from the centre,
    // the same flat face (the driver's work follows the triangles).
    const uint32_t top = static_cast<uint32_t>(_out.vertices.size());
    for (int i = 0; i < sides; ++i) {
        const float a = kTau * i / sides;
        const Vec3 d{std::sin(a), 0, std::cos(a)};
        Add(base + d * r + up, {0, 1, 0}, {d.x, d.z}, tint);
        Add(base + d * r, {0, -1, 0}, {d.x, d.z}, tint);
    }
    for (int i = 1; i + 1 < sides; ++i) {
        const uint32_t t = top + 2 * static_cast<uint32_t>(i);
        _out.indices.insert(_out.indices.end(), {top, t, t + 2, top + 1, t + 3, t + 1});
    }
}

void MeshBuilder::CylinderX(const Vec3& center, float r, float length, int sides,
                            const Vec4& tint) {
    const Mat4 saved = _place;
    // Each new matrix is multiplied on the right, so vertices are rotated first, then moved to
    // center, then placed by the caller's matrix. Starting the cylinder at -length / 2 centres it
    // on that point.
    _place = glm::translate(_place, center);
    _place = glm::rotate(_place, -kTau / 4.f, Vec3(0, 0, 1));  // +Y axis onto +X
    Cylinder({0, -length / 2, 0}, r, length, sides, tint);
    _place = saved;
}

void MeshBuilder::Sphere(const Vec3& c, float r, int rings, int sides, const Vec4& tint) {
    const uint32_t first = static_cast<uint32_t>(_out.vertices.size());
    for (int y = 0; y <= rings; ++y) {
        const float v = static_cast<float>(y) / rings, phi = v * kTau / 2.f;
        for (int x = 0; x <= sides; ++x) {
            const float u = static_cast<float>(x) / sides, th = u * kTau;
            const Vec3 n{std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th)};
            Add(c + n * r, n, {u * 3.f, v * 1.5f}, tint);
        }
    }
    // The first and last rings meet at a pole: half of their quads' triangles have no area,
    // and the driver still sets each of them up, so they are left out.
    const uint32_t row = sides + 1;
    for (int y = 0; y < rings; ++y)
        for (int x = 0; x < sides; ++x) {
            const uint32_t a = first + y * row + x, b = a + row;
            if (y != rings - 1) _out.indices.insert(_out.indices.end(), {a, b, b + 1});
            if (y != 0) _out.indices.insert(_out.indices.end(), {a, b + 1, a + 1});
        }
}

// Every side is a separate flat triangle, so the cone looks faceted, unlike the cylinder's wall.
void MeshBuilder::Cone(const Vec3& base, float r, float height, int sides, const Vec4& tint) {
    const Vec3 tip = base + Vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * i / sides, a1 = kTau * (i + 1) / sides;
        const Vec3 p0 = base + Vec3(std::sin(a0), 0, std::cos(a0)) * r;
        const Vec3 p1 = base + Vec3(std::sin(a1), 0, std::cos(a1)) * r;
        Triangle(p0, p1, tip, tint);
        // Swapping p0 and p1 turns this one downwards, closing the base.
        Triangle(p1, p0, base, tint);
    }
}

// A ring around the Y axis between two radii. With height 0 or less it is a single face looking
// up; a positive height adds the underside and the outer wall. The wall of the hole is not built,
// so a thick disc needs something to fill its middle.
void MeshBuilder::Disc(const Vec3& c, float inner, float outer, int sides, float height,
                       const Vec4& tint) {
    const Vec3 up{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * i / sides, a1 = kTau * (i + 1) / sides;
        const Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        Quad(c + d0 * outer + up, c + d1 * outer + up, c + d1 * inner + up, c + d0 * inner + up,
             tint);
        if (height <= 0.f) continue;
        Quad(c + d1 * outer, c + d0 * outer, c + d0 * inner, c + d1 * inner, tint);
        Quad(c + d0 * outer, c + d1 * outer, c + d1 * outer + up, c + d0 * outer + up, tint);
    }
}

void MeshBuilder::GrassTuft(int blades) {
    // Ten thousand of these stand on a big map: each blade is one tapered triangle.
    for (int i = 0; i < blades; ++i) {
        const float a = kTau * (i * 0.381966f);  // golden-angle spread
        // Wide blades leaning out: a field of them covers its soil as seen from above.
        const float h = 0.7f + 0.3f * std::fmod(i * 0.618f, 1.f);
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        const Vec3 root = out * 0.05f, side{out.z * 0.24f, 0, -out.x * 0.24f};
        const Vec3 tip = root + out * 0.5f + Vec3(0, h, 0);
        const Vec4 rootTint = Shade(kOwn, GrassBlade::kRootShade);
        const uint32_t t = Add(root - side, {0, 1, 0}, {0, 0}, rootTint, 0.f);
        Add(root + side, {0, 1, 0}, {1, 0}, rootTint, 0.f);
        Add(tip, {0, 1, 0}, {0.5f, 1}, Shade(kOwn, GrassBlade::kTipShade), 1.f);
        _out.indices.insert(_out.indices.end(), {t, t + 1, t + 2});
    }
    // Upright blades face every way: an up-tilted normal lights them evenly from the sun.
    for (MeshVertex& v : _out.vertices)
        v.normal = glm::normalize(Vec3(v.position.x, GrassBlade::kNormalLift, v.position.z));
}

// The shadow prism is square in section, with sides of 0.467 × √2 = 0.66. Its average width over
// all directions is the perimeter divided by pi, 2.64 / 3.14 = 0.84, equal to the round bale's
// diameter.
void MeshBuilder::HayBale(bool shadowOnly) {
    // Its shadow: a handful of big triangles instead of the forty small ones of the round
    // bale, which the software rasterizer takes one tile thread each. The prism's width
    // is the round bale's on average over the sun's ways.
    if (shadowOnly) return CylinderX({0, 0.42f, 0}, 0.467f, 0.9f, 4, kOwn);
    // Thousands lie on a field: one low cylinder, the rolled ends a darker shade.
    const size_t first = _out.vertices.size();
    CylinderX({0, 0.42f, 0}, 0.42f, 0.9f, 10, kOwn);
    // Only the end caps have normals along X, since the wall's normals are perpendicular to the
    // axis. The test reads normals already placed, so it holds only while the bale is not turned
    // by _place.
    for (size_t i = first; i < _out.vertices.size(); ++i)
        if (std::abs(_out.vertices[i].normal.x) > 0.9f) _out.vertices[i].tint = Shade(kOwn, 0.75f);
}

// The wheel stands on y = 0 with its axle at 0.5. The inner cylinder is 0.4 wide against the
// tyre's 0.36, so it stands out by 0.02 on each side, and the spokes lie on its two end faces at x
// = ±0.2. Fewer than three spokes are raised to three.
void MeshBuilder::Wheel(int spokes) {
    CylinderX({0, 0.5f, 0}, 0.5f, 0.36f, 24, kTyre);
    CylinderX({0, 0.5f, 0}, 0.3f, 0.4f, 16, kOwn);
    const int n = std::max(spokes, 3);
    for (int i = 0; i < n; ++i) {
        const Mat4 saved = _place;
        _place = glm::translate(_place, Vec3(0, 0.5f, 0));
        // Turns about the axle, because the translation above has already moved the origin there.
        _place = glm::rotate(_place, kTau * i / n, Vec3(1, 0, 0));
        Box({0.21f, 0.15f, 0}, {0.02f, 0.3f, 0.07f}, kSteel);
        Box({-0.21f, 0.15f, 0}, {0.02f, 0.3f, 0.07f}, kSteel);
        _place = saved;
    }
}

void MeshBuilder::SawBlade(int prongs) {
    const int n = std::max(prongs, 3);
    Disc({0, -0.03f, 0}, 0.08f, 0.34f, 32, 0.06f, kOwn);
    // The hub's radius of 0.09 covers the disc's open hole of 0.08, and it is taller than the disc
    // on both faces.
    Cylinder({0, -0.05f, 0}, 0.09f, 0.1f, 12, kTyre);
    for (int i = 0; i < n; ++i) {
        // w is half a tooth's root width. It shrinks with the count so that teeth do not run
        // together: 12 prongs give 0.075, in total 12 × 0.15 = 1.8 of the 2.01 around the circle
        // at 0.32. With three prongs the limit of 0.25 applies.
        const float a = kTau * i / n, w = std::min(0.9f / n, 0.25f);
        const Vec3 d{std::sin(a), 0, std::cos(a)}, s{std::cos(a), 0, -std::sin(a)};
        const Vec3 up{0, 0.03f, 0};
        // The tip is shifted sideways by 0.6 w, so the teeth lean in one direction around the
        // blade.
        const Vec3 b0 = d * 0.32f - s * w, b1 = d * 0.32f + s * w, tip = d * 0.5f + s * (w * 0.6f);
        Triangle(b0 + up, tip + up, b1 + up, kSteel);
        Triangle(b0 - up, b1 - up, tip - up, kSteel);
        Quad(b1 - up, tip - up, tip + up, b1 + up, kSteel);
        Quad(tip - up, b0 - up, b0 + up, tip + up, kSteel);
    }
}

// The piece fills exactly one unit along X: the posts end at 0.46 + 0.04 = 0.5, level with the
// rails, so pieces set one unit apart join without a gap.
void MeshBuilder::Fence() {
    Box({-0.46f, 0.3f, 0}, {0.08f, 0.6f, 0.08f}, Shade(kOwn, 0.85f));
    Box({0.46f, 0.3f, 0}, {0.08f, 0.6f, 0.08f}, Shade(kOwn, 0.85f));
    Box({0, 0.22f, 0}, {1.f, 0.07f, 0.04f}, kOwn);
    Box({0, 0.46f, 0}, {1.f, 0.07f, 0.04f}, kOwn);
}

void MeshBuilder::Door() {
    // Gate posts at both ends, taller than the fence, with caps: the way in reads from afar.
    for (float x : {-0.52f, 0.52f}) {
        Box({x, 0.5f, 0}, {0.07f, 1.f, 0.12f}, Shade(kOwn, 0.7f));
        Box({x, 1.02f, 0}, {0.1f, 0.05f, 0.16f}, Shade(kOwn, 0.55f));
    }
    // Planks 0.14 wide every 0.2 leave gaps of 0.06. The crossbars that follow lie on their +Z
    // face and run to ±0.5, into the posts, whose inner faces are at 0.485.
    for (int i = 0; i < 5; ++i) Box({-0.4f + 0.2f * i, 0.4f, 0}, {0.14f, 0.8f, 0.05f}, kOwn);
    Box({0, 0.2f, 0.04f}, {1.f, 0.08f, 0.04f}, Shade(kOwn, 0.8f));
    Box({0, 0.6f, 0.04f}, {1.f, 0.08f, 0.04f}, Shade(kOwn, 0.8f));
}

// The style selects only the roof, the chimney and the sign; walls, door and windows are common to
// all. Any style other than 1, 2 or 3 gets the plain gable roof. The front is +Z.
void MeshBuilder::Building(int style) {
    // Cream walls under a roof in the material's colour, so each building reads by its roof.
    const Vec4 walls{0.93f, 0.88f, 0.78f, 0.f};
    const Vec4 roof = kOwn, roofShade = Shade(kOwn, 0.82f);
    Box({0, 0.3f, 0}, {1.f, 0.6f, 1.f}, walls);
    // ox and oz are half sizes of the roof at the eaves; the walls end at 0.5, so the roof
    // overhangs by 0.06 at the sides and 0.1 at front and back.
    const float eave = 0.6f, ridge = style == 2 ? 1.05f : 0.95f, ox = 0.56f, oz = 0.6f;
    if (style == 3) {  // a shed: one slope falling to the back
        Quad({-ox, eave + 0.3f, oz}, {ox, eave + 0.3f, oz}, {ox, eave, -oz}, {-ox, eave, -oz},
             roof);
        Box({0.5f, eave + 0.15f, 0}, {0.01f, 0.3f, 1.f}, walls);
        Box({-0.5f, eave + 0.15f, 0}, {0.01f, 0.3f, 1.f}, walls);
    } else if (style == 2) {  // a hipped roof: four slopes to a short ridge
        const Vec3 r0{-0.2f, ridge, 0}, r1{0.2f, ridge, 0};
        Quad({-ox, eave, oz}, {ox, eave, oz}, r1, r0, roof);
        Quad({ox, eave, -oz}, {-ox, eave, -oz}, r0, r1, roofShade);
        Triangle({ox, eave, oz}, {ox, eave, -oz}, r1, roofShade);
        Triangle({-ox, eave, -oz}, {-ox, eave, oz}, r0, roof);
    } else {  // a gable roof; the shop (style 1) has a chimney
        Quad({-ox, eave, oz}, {ox, eave, oz}, {ox, ridge, 0}, {-ox, ridge, 0}, roof);
        Quad({ox, eave, -oz}, {-ox, eave, -oz}, {-ox, ridge, 0}, {ox, ridge, 0}, roofShade);
        // These triangles close the wall ends under the gable. They start at z = ±0.5, where the
        // roof is already about 0.66 high, so they stay below its slopes.
        Triangle({0.5f, eave, 0.5f}, {0.5f, eave, -0.5f}, {0.5f, ridge, 0}, walls);
        Triangle({-0.5f, eave, -0.5f}, {-0.5f, eave, 0.5f}, {-0.5f, ridge, 0}, walls);
        if (style == 1) Box({0.28f, 0.9f, -0.22f}, {0.12f, 0.3f, 0.12f}, kTrunk);
    }
    // The door in its frame, windows with white frames and a sill, corner posts.
    Box({0, 0.2f, 0.503f}, {0.32f, 0.4f, 0.012f}, kFrame);
    // Each layer must stand out beyond the one behind it, or their faces would share a plane and
    // flicker: the wall ends at 0.5, the frame at 0.509, the door at 0.52 and the handle at 0.527.
    // The windows use the same steps, with the sill furthest out at 0.54.
    Box({0, 0.19f, 0.51f}, {0.26f, 0.38f, 0.02f}, kDoorWood);
    Box({0.09f, 0.19f, 0.522f}, {0.03f, 0.03f, 0.01f}, kSteel);  // the handle
    for (float x : {-0.3f, 0.3f}) {
        Box({x, 0.36f, 0.503f}, {0.22f, 0.2f, 0.012f}, kFrame);
        Box({x, 0.36f, 0.51f}, {0.18f, 0.16f, 0.02f}, kWindow);
        Box({x, 0.36f, 0.522f}, {0.015f, 0.16f, 0.01f}, kFrame);  // the glazing bar
        Box({x, 0.255f, 0.52f}, {0.24f, 0.02f, 0.04f}, kFrame);   // the sill
    }
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) Box({x, 0.3f, z}, {0.05f, 0.6f, 0.05f}, Shade(walls, 0.8f));
    Sign(style);
    Box({0, 0.005f, 0}, {1.08f, 0.01f, 1.08f}, Shade(walls, 0.7f));  // a stone footing
}

void MeshBuilder::Sign(int style) {
    // A wooden board over the door, its zone's icon painted on it, facing +Z.
    Box({0, 0.5f, 0.52f}, {0.36f, 0.16f, 0.03f}, kSignBoard);
    Box({0, 0.5f, 0.535f}, {0.32f, 0.12f, 0.01f}, Shade(kFrame, 0.9f));
    const Mat4 saved = _place;
    _place = glm::translate(_place, Vec3(0, 0.5f, 0.545f));
    _place = glm::rotate(_place, -kTau / 4.f, Vec3(1, 0, 0));  // the icon's +Z up the board
    // Applied first, in the icon's own axes: 0.1 across and up the board, 0.2 through its
    // thickness.
    _place = glm::scale(_place, Vec3(0.1f, 0.2f, 0.1f));
    // The clamp keeps the table index in range for any style; 7 shows the same icon as 3.
    ZoneIcon(kSignIcons[std::clamp(style, 0, 3)]);
    _place = saved;
}

// One unit of track along Z. The sleepers are 0.05 high, exactly where the rails' undersides
// begin. Their spacing of 0.33 leaves 0.34 to the first sleeper of the next piece, so a row of
// pieces looks evenly laid.
void MeshBuilder::Rail() {
    Box({0, 0.004f, 0}, {1.2f, 0.008f, 1.f}, kDirt);  // the track's bed of trodden earth
    Box({-0.3f, 0.08f, 0}, {0.05f, 0.06f, 1.f}, kSteel);
    Box({0.3f, 0.08f, 0}, {0.05f, 0.06f, 1.f}, kSteel);
    for (int i = 0; i < 3; ++i) Box({0, 0.025f, -0.33f + 0.33f * i}, {0.8f, 0.05f, 0.12f}, kOwn);
}

// Two six-sided pyramids joined at y = 0.6, the lower one standing on its point at y = 0. The
// tints make the upper facets lighter and the lower ones darker whatever the light.
void MeshBuilder::Diamond() {
    const Vec3 top{0, 1, 0}, bottom{0, 0, 0};
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        const float a0 = kTau * i / n, a1 = kTau * (i + 1) / n;
        const Vec3 p0{std::sin(a0) * 0.4f, 0.6f, std::cos(a0) * 0.4f};
        const Vec3 p1{std::sin(a1) * 0.4f, 0.6f, std::cos(a1) * 0.4f};
        Triangle(p0, p1, top, Shade(kOwn, 1.15f));
        Triangle(p1, p0, bottom, Shade(kOwn, 0.8f));
    }
}

// Turns a shape into a new mesh; a kind without a case yields an empty one. The meaning of detail
// depends on the kind: a blade, spoke or prong count, a building style, or for a bale 1 for the
// shadow form.
MeshData MeshBuilder::Build(const MeshShape& shape) {
    MeshData out;
    MeshBuilder b(out);
    switch (shape.kind) {
        case MeshKind::Box:
            // Centred at 0.5 so that the unit box stands on y = 0, as the sphere does.
            b.Box({0, 0.5f, 0}, Vec3(1.f), kOwn);
            break;
        case MeshKind::Cylinder:
            b.Cylinder({0, 0, 0}, 0.5f, 1.f, 24, kOwn);
            break;
        case MeshKind::Sphere:
            b.Sphere({0, 0.5f, 0}, 0.5f, 12, 18, kOwn);
            break;
        case MeshKind::Cone:
            b.Cone({0, 0, 0}, 0.5f, 1.f, 20, kOwn);
            break;
        case MeshKind::Plane:
        case MeshKind::WaterPlane:
            b.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, kOwn);
            break;
        case MeshKind::GrassTuft:
            // Zero or a negative detail means the default count here and for the wheel; the saw
            // blade gets its value unchanged because it enforces its own minimum.
            b.GrassTuft(shape.detail > 0 ? shape.detail : 7);
            break;
        case MeshKind::HayBale:
            b.HayBale(shape.detail == 1);
            break;
        case MeshKind::Wheel:
            b.Wheel(shape.detail > 0 ? shape.detail : 5);
            break;
        case MeshKind::SawBlade:
            b.SawBlade(shape.detail);
            break;
        case MeshKind::Fence:
            b.Fence();
            break;
        case MeshKind::Door:
            b.Door();
            break;
        case MeshKind::Building:
            b.Building(shape.detail);
            break;
        case MeshKind::Rail:
            b.Rail();
            break;
        case MeshKind::Diamond:
            b.Diamond();
            break;
        case MeshKind::Ring:
            // Lifted by 0.01 so that it does not coincide with ground at y = 0; height 0 leaves
            // just the upward face, a band 0.08 wide.
            b.Disc({0, 0.01f, 0}, 0.42f, 0.5f, 48, 0.f, kOwn);
            break;
        case MeshKind::Tree:
            b.Tree(shape.detail);
            break;
        case MeshKind::PondBank:
            b.PondBank(shape.detail);
            break;
        case MeshKind::Harvester:
            b.Harvester(shape.detail);
            break;
        case MeshKind::CutterHeader:
            b.CutterHeader();
            break;
        case MeshKind::Reel:
            b.Reel();
            break;
        case MeshKind::ZonePad:
            b.ZonePad(shape.detail);
            break;
    }
    return out;
}
