// The countryside's models: trees and bushes round the farm and the field, and the
// pond's bank of earth, stones and reeds. Part of MeshBuilder (see MeshBuilder.h).
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshTints.h"

namespace {
using mesh_tints::kOwn;
using mesh_tints::Shade;
constexpr float kTau = 6.2831853f;
const Vec4 kBark{0.42f, 0.28f, 0.16f, 0.f};
const Vec4 kEarth{0.5f, 0.39f, 0.25f, 0.f};
const Vec4 kMud{0.36f, 0.3f, 0.2f, 0.f};
const Vec4 kStone{0.62f, 0.6f, 0.56f, 0.f};
const Vec4 kReed{0.42f, 0.56f, 0.22f, 0.f};
const Vec4 kReedHead{0.45f, 0.3f, 0.16f, 0.f};

// Cheap fixed scatter: the same bank and the same crowns on every run.
float Scatter(int i, float salt) {
    const float s = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

}  // namespace

void MeshBuilder::Tree(int style) {
    // Few sides and rings: a belt of a couple of hundred stands round a big map. Far away
    // (a style from kFarTree on) fewer still: the same clumps, a few pixels across in the fog.
    const bool far = style >= MeshShape::kFarTree;
    const int round = far ? 7 : 10, small = far ? 6 : 8, rings = far ? 4 : 5;
    switch (far ? style - MeshShape::kFarTree : style) {
        case 1:  // a fir: three stacked cones on a short trunk
            Cylinder({0, 0, 0}, 0.07f, 0.4f, far ? 5 : 6, kBark);
            Cone({0, 0.3f, 0}, 0.42f, 0.6f, far ? 7 : 9, Shade(kOwn, 0.85f));
            Cone({0, 0.62f, 0}, 0.34f, 0.55f, far ? 7 : 9, kOwn);
            Cone({0, 0.92f, 0}, 0.24f, 0.6f, far ? 7 : 9, Shade(kOwn, 1.1f));
            break;
        case 2:  // a bush: three low round clumps, no trunk
            Sphere({0, 0.22f, 0}, 0.3f, rings, small, kOwn);
            Sphere({0.22f, 0.16f, 0.08f}, 0.22f, rings, small, Shade(kOwn, 0.9f));
            Sphere({-0.18f, 0.17f, -0.1f}, 0.22f, rings, small, Shade(kOwn, 1.08f));
            break;
        default:  // a broadleaf: trunk and a crown of three clumps
            Cylinder({0, 0, 0}, 0.08f, 0.7f, far ? 5 : 7, kBark);
            Sphere({0, 1.05f, 0}, 0.42f, rings + 1, round, kOwn);
            Sphere({0.22f, 0.9f, 0.12f}, 0.28f, rings, small, Shade(kOwn, 0.88f));
            Sphere({-0.2f, 0.95f, -0.14f}, 0.28f, rings, small, Shade(kOwn, 1.1f));
            break;
    }
}

void MeshBuilder::PondBank(int depthPercent) {
    // Model units: the pond is 1 wide along x and depthPercent / 100 deep along z. The bank
    // covers the water's corners, so the pond reads round; earth slopes from the water's
    // edge down to the grass, stones sit on the rim and reeds stand in clumps.
    const float hx = 0.5f, hz = 0.005f * static_cast<float>(depthPercent > 0 ? depthPercent : 100);
    const float rim = 0.06f, inner = std::min(hx, hz) * 0.45f;  // inner corner radius
    const int steps = 10;                                       // a corner's steps
    auto ring = [&](float grow, float corner) {
        std::vector<Vec3> pts;
        const float cx[] = {hx - inner, -(hx - inner), -(hx - inner), hx - inner};
        const float cz[] = {hz - inner, hz - inner, -(hz - inner), -(hz - inner)};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= steps; ++i) {
                const float a =
                    kTau * 0.25f * (static_cast<float>(k) + static_cast<float>(i) / steps);
                pts.push_back({cx[k] + std::cos(a) * (corner + grow), 0.f,
                               cz[k] + std::sin(a) * (corner + grow)});
            }
        return pts;
    };
    // The water's rectangle is the inner ring grown out to its corners' cover.
    const std::vector<Vec3> edge = ring(-0.01f, inner), crest = ring(0.02f, inner),
                            foot = ring(rim + 0.02f, inner);
    // From far out to the water's corners: the bank hides the water's square corners.
    const std::vector<Vec3> cover = ring(0.f, inner);
    const float waterY = 0.003f, crestY = 0.012f;
    for (size_t i = 0; i < edge.size(); ++i) {
        const size_t j = (i + 1) % edge.size();
        auto at = [](Vec3 p, float y) { return Vec3(p.x, y, p.z); };
        // Mud just under the waterline, the crest, then the slope to the grass.
        Quad(at(edge[i], waterY), at(edge[j], waterY), at(crest[j], crestY), at(crest[i], crestY),
             kMud);
        Quad(at(crest[i], crestY), at(crest[j], crestY), at(foot[j], 0.f), at(foot[i], 0.f),
             kEarth);
    }
    // The corners of the water's rectangle under the bank: filled with earth at the crest.
    const Vec3 corners[] = {{hx, 0, hz}, {-hx, 0, hz}, {-hx, 0, -hz}, {hx, 0, -hz}};
    for (int k = 0; k < 4; ++k) {
        const int base = k * (steps + 1);
        for (int i = 0; i < steps; ++i) {
            const Vec3 a = cover[static_cast<size_t>(base + i)];
            const Vec3 b = cover[static_cast<size_t>(base + i + 1)];
            Triangle(Vec3(corners[k].x, crestY - 0.002f, corners[k].z),
                     Vec3(a.x, crestY - 0.002f, a.z), Vec3(b.x, crestY - 0.002f, b.z), kMud);
        }
    }
    // Stones along the crest, a few sizes.
    for (int s = 0; s < 22; ++s) {
        const Vec3 p = crest[static_cast<size_t>(s * static_cast<int>(crest.size()) / 22)];
        const float r = 0.012f + 0.01f * Scatter(s, 1.f);
        const Mat4 saved = _place;
        _place = glm::scale(glm::translate(_place, Vec3(p.x, crestY, p.z)), Vec3(1.f, 0.6f, 1.f));
        Sphere({0, 0, 0}, r, 3, 6, Shade(kStone, 0.85f + 0.3f * Scatter(s, 2.f)));
        _place = saved;
    }
    // Reeds in five clumps at the water's edge: thin blades seen from both sides.
    const int clumps[] = {3, 14, 22, 29, 38};
    for (int c = 0; c < 5; ++c) {
        const Vec3 root = crest[static_cast<size_t>(clumps[c]) % crest.size()];
        for (int b = 0; b < 7; ++b) {
            const float a = kTau * Scatter(c * 7 + b, 3.f);
            const float h = 0.08f + 0.06f * Scatter(c * 7 + b, 4.f);
            const Vec3 foot0 = root + Vec3(std::cos(a), 0, std::sin(a)) * 0.02f;
            const Vec3 side = Vec3(-std::sin(a), 0, std::cos(a)) * 0.004f;
            const Vec3 lean = Vec3(std::cos(a), 0, std::sin(a)) * 0.015f;
            const Vec3 tip = foot0 + lean + Vec3(0, h, 0);
            Triangle(foot0 - side, foot0 + side, tip, kReed);
            Triangle(foot0 + side, foot0 - side, tip, kReed);
            if (b % 3 == 0) Box(tip - Vec3(0, 0.012f, 0), {0.006f, 0.02f, 0.006f}, kReedHead);
        }
    }
}
