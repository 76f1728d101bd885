// The farm's models: zone pads and their painted icons. Part of MeshBuilder
// (see MeshBuilder.h).
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshTints.h"

namespace {
using mesh_tints::kOwn;
using mesh_tints::Shade;
constexpr float kTau = 6.2831853f;
const Vec4 kPaint{0.98f, 0.97f, 0.92f, 0.f};  // the white of painted lines
const Vec4 kInk{0.22f, 0.2f, 0.18f, 0.f};     // the dark of the icons' details
constexpr float kPaintY = 0.012f;             // icons lie just over their pad

}  // namespace

void MeshBuilder::RoundedRect(float halfX, float halfZ, float corner, float y, const Vec4& tint) {
    // A fan from the centre round the rounded outline, 6 steps a corner.
    const Vec3 c{0, y, 0};
    const float cx[] = {halfX - corner, -(halfX - corner), -(halfX - corner), halfX - corner};
    const float cz[] = {halfZ - corner, halfZ - corner, -(halfZ - corner), -(halfZ - corner)};
    std::vector<Vec3> rim;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 6; ++i) {
            const float a = kTau * 0.25f * (k + i / 6.f);
            rim.push_back({cx[k] + std::cos(a) * corner, y, cz[k] + std::sin(a) * corner});
        }
    for (size_t i = 0; i < rim.size(); ++i) Triangle(c, rim[(i + 1) % rim.size()], rim[i], tint);
}

void MeshBuilder::ZonePad(int icon) {
    // A white painted border round a fill in the material's colour, with a darker inner line,
    // and the icon in the middle: one model, so a pad is one draw.
    RoundedRect(0.5f, 0.5f, 0.12f, 0.002f, kPaint);
    RoundedRect(0.46f, 0.46f, 0.09f, 0.004f, kOwn);
    RoundedRect(0.4f, 0.4f, 0.06f, 0.006f, Shade(kOwn, 0.85f));
    RoundedRect(0.385f, 0.385f, 0.05f, 0.008f, kOwn);
    const Mat4 saved = _place;
    _place = glm::scale(glm::translate(_place, Vec3(0, 0.008f, 0)), Vec3(0.55f, 1.f, 0.55f));
    ZoneIcon(icon);
    _place = saved;
}

void MeshBuilder::FlatDisc(float x, float z, float radius, float y, const Vec4& tint) {
    Disc({x, 0, z}, 0.f, radius, 20, y, tint);
}

void MeshBuilder::FlatBox(float x0, float z0, float x1, float z1, float y, const Vec4& tint) {
    Quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, tint);
}

void MeshBuilder::ZoneIcon(int icon) {
    // Painted flat, read from behind the car: +Z is "up" on the screen. 1 across.
    const float y = kPaintY, y2 = kPaintY * 2.f;
    const Vec4 gold{1.f, 0.8f, 0.2f, 0.f};
    switch (icon) {
        case 0:  // sell: a stack of coins
            for (int i = 0; i < 3; ++i) {
                const float z = -0.22f + 0.16f * i;
                FlatDisc(0.f, z, 0.3f, y + 0.002f * i, Shade(gold, 0.8f + 0.08f * i));
            }
            FlatDisc(0.f, 0.12f, 0.3f, y2, gold);
            Disc({0, 0, 0.12f}, 0.18f, 0.22f, 20, y2 + 0.002f, Shade(gold, 0.75f));
            break;
        case 1:  // upgrade: an arrow up
            Triangle({-0.42f, y, 0.05f}, {0.f, y, 0.5f}, {0.42f, y, 0.05f}, kPaint);
            FlatBox(-0.17f, -0.5f, 0.17f, 0.06f, y, kPaint);
            break;
        case 2:  // shop: a bag with a handle
            FlatBox(-0.36f, -0.45f, 0.36f, 0.22f, y, kPaint);
            Disc({0, 0, 0.22f}, 0.16f, 0.24f, 16, y, kPaint);
            FlatBox(-0.1f, -0.2f, 0.1f, -0.05f, y2, kInk);
            break;
        case 3:  // map: a pin over a folded sheet
            FlatBox(-0.45f, -0.5f, 0.45f, -0.1f, y, Shade(kPaint, 0.9f));
            FlatDisc(0.f, 0.2f, 0.28f, y2, kPaint);
            Triangle({-0.24f, y2, 0.05f}, {0.f, y2, -0.38f}, {0.24f, y2, 0.05f}, kPaint);
            FlatDisc(0.f, 0.2f, 0.11f, y2 + 0.002f, kInk);
            break;
        default:  // trolley: a cart with bales on it
            FlatBox(-0.45f, -0.3f, 0.45f, 0.15f, y, kPaint);
            FlatDisc(-0.26f, -0.38f, 0.12f, y2, kInk);
            FlatDisc(0.26f, -0.38f, 0.12f, y2, kInk);
            FlatDisc(-0.2f, 0.28f, 0.16f, y, gold);
            FlatDisc(0.2f, 0.28f, 0.16f, y, gold);
            break;
    }
}
