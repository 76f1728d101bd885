// The harvester's models: the body of each skin, the cutter header and the reel.
// Part of MeshBuilder (see MeshBuilder.h); the body is designed in the car's
// own units (about 2 long, the front on +Z) and built at half size, so that
// every model stays about one unit across: the car prefab scales it by 2.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshTints.h"

namespace {
using mesh_tints::kOwn;
using mesh_tints::Shade;
const Vec4 kChassis{0.2f, 0.2f, 0.22f, 0.f};
const Vec4 kGlass{0.55f, 0.78f, 0.92f, 0.f};
const Vec4 kGlassDark{0.3f, 0.45f, 0.58f, 0.f};
const Vec4 kPipe{0.32f, 0.32f, 0.34f, 0.f};
const Vec4 kChrome{0.78f, 0.8f, 0.82f, 0.f};
const Vec4 kLamp{1.f, 0.96f, 0.75f, 0.f};
const Vec4 kAmber{1.f, 0.62f, 0.1f, 0.f};
const Vec4 kWhite{0.95f, 0.95f, 0.92f, 0.f};
const Vec4 kBlack{0.08f, 0.08f, 0.09f, 0.f};

// How the four skins differ in shape, besides their colour.
struct BodyStyle {
    float cabinHeight;  // glass band, car units
    float cabinLean;    // how much the cabin's top narrows
    bool lightBar;      // amber lamps along the roof's front
    bool beacon;        // a round warning lamp on the roof
    bool mirrors;
    bool stripe;  // a white band along the sides
    bool twinPipes;
    bool rollBar;  // a steel hoop behind the cabin
    bool bullBar;  // a steel guard in front of the grille
};
constexpr BodyStyle kStyles[] = {
    {0.34f, 0.04f, false, false, false, false, false, false, false},  // 0 the classic
    {0.34f, 0.02f, true, false, false, true, false, false, false},    // 1 the runner
    {0.44f, 0.05f, false, true, true, false, false, false, false},    // 2 the tall one
    {0.26f, 0.1f, false, false, false, false, true, true, true},      // 3 the low rover
};
}  // namespace

void MeshBuilder::TaperBox(const Vec3& c, const Vec3& size, float lean, const Vec4& tint) {
    const Vec3 h = size * 0.5f;
    const float tx = std::max(h.x - lean, 0.01f), tz = std::max(h.z - lean, 0.01f);
    const Vec3 b[4] = {c + Vec3(-h.x, -h.y, h.z), c + Vec3(h.x, -h.y, h.z),
                       c + Vec3(h.x, -h.y, -h.z), c + Vec3(-h.x, -h.y, -h.z)};
    const Vec3 t[4] = {c + Vec3(-tx, h.y, tz), c + Vec3(tx, h.y, tz), c + Vec3(tx, h.y, -tz),
                       c + Vec3(-tx, h.y, -tz)};
    Quad(t[0], t[1], t[2], t[3], tint);
    Quad(b[3], b[2], b[1], b[0], tint);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Quad(b[i], b[j], t[j], t[i], tint);
    }
}

void MeshBuilder::Harvester(int skin) {
    const BodyStyle& s = kStyles[std::clamp(skin, 0, 3)];
    const Mat4 saved = _place;
    _place = glm::scale(_place, Vec3(0.5f));
    // Chassis, feeder neck to the header, the load bed with its boards.
    Box({0, 0.36f, -0.05f}, {0.96f, 0.2f, 2.f}, kChassis);
    Box({0, 0.4f, 0.86f}, {0.5f, 0.16f, 0.3f}, Shade(kOwn, 0.7f));
    Box({0, 0.6f, -0.66f}, {1.08f, 0.16f, 0.84f}, Shade(kOwn, 0.8f));
    for (float x : {-0.52f, 0.52f}) Box({x, 0.78f, -0.66f}, {0.05f, 0.2f, 0.84f}, kOwn);
    Box({0, 0.78f, -1.06f}, {1.08f, 0.2f, 0.05f}, kOwn);
    Box({0, 0.6f, -1.1f}, {0.9f, 0.06f, 0.03f}, kAmber);  // rear reflector strip
    // Hood with its grille and headlamps.
    Box({0, 0.62f, 0.52f}, {0.82f, 0.36f, 0.42f}, kOwn);
    Box({0, 0.82f, 0.52f}, {0.74f, 0.04f, 0.36f}, Shade(kOwn, 1.12f));
    Box({0, 0.6f, 0.735f}, {0.5f, 0.22f, 0.02f}, kBlack);
    for (float x : {-0.3f, 0.3f}) Box({x, 0.68f, 0.74f}, {0.14f, 0.1f, 0.03f}, kLamp);
    // Cabin: a painted sill, the glass band with corner pillars, a roof overhanging it.
    const float sill = 0.46f, glassTop = sill + 0.22f + s.cabinHeight;
    Box({0, sill + 0.11f, 0.f}, {0.86f, 0.22f, 0.6f}, kOwn);
    TaperBox({0, sill + 0.22f + s.cabinHeight * 0.5f, 0.f}, {0.8f, s.cabinHeight, 0.54f},
             s.cabinLean, kGlass);
    const float px = 0.4f - s.cabinLean * 0.5f, pz = 0.27f - s.cabinLean * 0.5f;
    for (float x : {-px, px})
        for (float z : {-pz, pz})
            Box({x, sill + 0.22f + s.cabinHeight * 0.5f, z}, {0.05f, s.cabinHeight, 0.05f}, kOwn);
    Box({0, glassTop + 0.04f, 0.f}, {0.88f - s.cabinLean, 0.08f, 0.64f - s.cabinLean},
        Shade(kOwn, 1.1f));
    Box({0, sill + 0.26f, 0.26f}, {0.7f, 0.06f, 0.02f}, kGlassDark);  // the dashboard seen inside
    // Exhaust: up beside the cabin, a chrome cap.
    const float pipeX[] = {0.36f, -0.36f};
    for (int i = 0; i < (s.twinPipes ? 2 : 1); ++i) {
        Cylinder({pipeX[i], 0.5f, -0.36f}, 0.045f, glassTop + 0.25f - 0.5f, 8, kPipe);
        Cylinder({pipeX[i], glassTop + 0.2f, -0.36f}, 0.06f, 0.07f, 8, kChrome);
    }
    if (s.lightBar)
        for (int i = 0; i < 4; ++i)
            Box({-0.27f + 0.18f * i, glassTop + 0.11f, 0.24f}, {0.12f, 0.06f, 0.06f}, kAmber);
    if (s.beacon) {
        Cylinder({0, glassTop + 0.08f, -0.04f}, 0.07f, 0.1f, 10, kAmber);
        Sphere({0, glassTop + 0.18f, -0.04f}, 0.07f, 4, 10, kAmber);
    }
    if (s.mirrors)
        for (float x : {-0.5f, 0.5f}) Box({x, sill + 0.34f, 0.24f}, {0.06f, 0.12f, 0.04f}, kBlack);
    if (s.stripe)
        for (float x : {-0.44f, 0.44f}) Box({x, 0.5f, -0.1f}, {0.01f, 0.06f, 1.6f}, kWhite);
    if (s.rollBar) {
        for (float x : {-0.42f, 0.42f})
            Box({x, glassTop - 0.05f, -0.36f}, {0.05f, 0.3f, 0.05f}, kChrome);
        Box({0, glassTop + 0.1f, -0.36f}, {0.9f, 0.05f, 0.05f}, kChrome);
    }
    if (s.bullBar) {
        Box({0, 0.56f, 0.8f}, {0.7f, 0.05f, 0.05f}, kChrome);
        for (float x : {-0.3f, 0.3f}) Box({x, 0.6f, 0.8f}, {0.05f, 0.2f, 0.05f}, kChrome);
    }
    _place = saved;
}

void MeshBuilder::CutterHeader() {
    // Open at the bottom and the front: the saws under it stay in sight.
    const Vec4 frame = Shade(kOwn, 0.85f);
    for (float x : {-0.5f, 0.5f}) Box({x, 0.2f, 0.f}, {0.04f, 0.4f, 0.7f}, frame);
    Box({0, 0.28f, -0.3f}, {1.02f, 0.24f, 0.06f}, frame);             // back wall
    Box({0, 0.42f, -0.3f}, {1.02f, 0.05f, 0.1f}, Shade(kOwn, 1.1f));  // its top rail
    Box({0, 0.04f, -0.3f}, {1.02f, 0.04f, 0.12f}, kChassis);          // the skid
    for (float x : {-0.5f, 0.5f})
        Box({x, 0.5f, 0.08f}, {0.05f, 0.05f, 0.5f}, kChrome);  // reel arms
}

void MeshBuilder::Reel() {
    // Axis X through (0, 0.5, 0): the centre stays put when the reel turns.
    CylinderX({0, 0.5f, 0}, 0.08f, 1.f, 8, kChrome);
    for (float x : {-0.48f, 0.48f}) CylinderX({x, 0.5f, 0}, 0.42f, 0.03f, 12, kOwn);
    for (int i = 0; i < 5; ++i) {
        const Mat4 saved = _place;
        _place = glm::translate(_place, Vec3(0, 0.5f, 0));
        _place = glm::rotate(_place, 6.2831853f * i / 5.f, Vec3(1, 0, 0));
        Box({0, 0.36f, 0}, {0.98f, 0.08f, 0.1f}, kOwn);      // a bat
        Box({0, 0.18f, 0}, {0.03f, 0.34f, 0.03f}, kChrome);  // its spoke
        _place = saved;
    }
}
