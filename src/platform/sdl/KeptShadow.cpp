#include "platform/sdl/KeptShadow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_access.hpp>

namespace {
uint64_t KeyOf(uint32_t kind, const Mat4& model) {
    // FNV-1a over the kind and the matrix's bits: the same caster in the same place
    // gives the same key frame after frame.
    uint64_t h = 1469598103934665603ull ^ kind;
    uint32_t words[16];
    std::memcpy(words, &model[0][0], sizeof words);
    for (const uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    return h;
}
}  // namespace

KeptShadow::Rect KeptShadow::Rect::Joined(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void KeptShadow::Begin(const Mat4& lightViewProj, int mapSize) {
    _light = lightViewProj;
    _mapSize = mapSize;
    // The sun's view is orthographic: a world unit is the same number of texels anywhere.
    const float half = 0.5f * static_cast<float>(mapSize);
    _texelsPerUnit = Vec2(glm::length(Vec3(glm::row(lightViewProj, 0))),
                          glm::length(Vec3(glm::row(lightViewProj, 1)))) *
                     half;
    _now.clear();
    _nowOrder.clear();
}

void KeptShadow::Add(uint32_t kind, const Mat4& model, const Vec3& centre, float radius) {
    const Vec4 clip = _light * Vec4(centre, 1.f);
    const float half = 0.5f * static_cast<float>(_mapSize);
    const Vec2 mid = (Vec2(clip) + 1.f) * half;
    const Vec2 reach = _texelsPerUnit * radius;
    // A texel more on each side: its centre may lie on the rounded edge.
    Rect r{static_cast<int>(std::floor(mid.x - reach.x)) - 1,
           static_cast<int>(std::floor(mid.y - reach.y)) - 1,
           static_cast<int>(std::ceil(mid.x + reach.x)) + 1,
           static_cast<int>(std::ceil(mid.y + reach.y)) + 1};
    r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, _mapSize), std::min(r.y1, _mapSize)};
    _nowOrder.push_back({KeyOf(kind, model), static_cast<uint32_t>(_now.size())});
    _now.push_back({_nowOrder.back().key, kind, model, r});
}

void KeptShadow::PlanWhole() {
    _plan.whole = true;
    _plan.cleared.clear();
    _plan.draw.clear();
    for (const Caster& c : _now) _plan.draw.push_back(&c);
    _plan.scissor = {0, 0, _mapSize, _mapSize};
}

void KeptShadow::AddCleared(Rect r) {
    // Overlapping rectangles become one, so that no texel is cleared twice and the list
    // stays short.
    for (size_t i = 0; i < _plan.cleared.size();) {
        if (_plan.cleared[i].Meets(r)) {
            r = r.Joined(_plan.cleared[i]);
            _plan.cleared.erase(_plan.cleared.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    _plan.cleared.push_back(r);
}

const KeptShadow::Plan& KeptShadow::Compare() {
    std::sort(_nowOrder.begin(), _nowOrder.end());
    _plan = {};
    const bool sameBox = _valid && _drawnLight == _light && _drawnSize == _mapSize;
    if (!sameBox) {
        PlanWhole();
    } else {
        // The casters gone since the map was drawn, and those new to it: both lists are in
        // key order.
        std::vector<const Caster*> came;
        size_t i = 0, j = 0;
        while (i < _drawnOrder.size() || j < _nowOrder.size()) {
            const bool drawnLeft = i < _drawnOrder.size(), nowLeft = j < _nowOrder.size();
            if (drawnLeft && nowLeft && _drawnOrder[i].key == _nowOrder[j].key) {
                ++i, ++j;
            } else if (!nowLeft || (drawnLeft && _drawnOrder[i].key < _nowOrder[j].key)) {
                const Rect& r = _drawn[_drawnOrder[i++].at].reach;
                ++_plan.went;
                if (!r.empty()) AddCleared(r);
            } else {
                const Caster& c = _now[_nowOrder[j++].at];
                ++_plan.came;
                if (!c.reach.empty()) came.push_back(&c);
            }
        }
        if (_plan.cleared.size() > kMostRects) {
            Rect all;
            for (const Rect& r : _plan.cleared) all = all.Joined(r);
            _plan.cleared = {all};
        }
        long long area = 0;
        for (const Rect& r : _plan.cleared) area += r.area();
        if (static_cast<double>(area) >
            kWholeShare * static_cast<double>(_mapSize) * static_cast<double>(_mapSize)) {
            PlanWhole();
        } else {
            // Every caster reaching into a cleared rectangle is drawn again (the new ones
            // among them too); the other new ones are drawn where they are.
            for (const Caster& c : _now) {
                const bool mends = std::any_of(_plan.cleared.begin(), _plan.cleared.end(),
                                               [&](const Rect& r) { return r.Meets(c.reach); });
                if (mends) _plan.draw.push_back(&c);
            }
            for (const Caster* c : came)
                if (std::none_of(_plan.cleared.begin(), _plan.cleared.end(),
                                 [&](const Rect& r) { return r.Meets(c->reach); }))
                    _plan.draw.push_back(c);
            // Outside the cleared texels a caster drawn again falls on itself (the nearest
            // stays): only the new ones change texels there.
            for (const Rect& r : _plan.cleared) _plan.scissor = _plan.scissor.Joined(r);
            for (const Caster* c : came) _plan.scissor = _plan.scissor.Joined(c->reach);
        }
    }
    _drawn.swap(_now);
    _drawnOrder.swap(_nowOrder);
    _drawnLight = _light;
    _drawnSize = _mapSize;
    _valid = true;
    return _plan;
}
