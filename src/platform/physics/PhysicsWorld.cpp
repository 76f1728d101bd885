#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBodySolver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// A body or controller on the object or an ancestor carries the collider: a
// number on each object up the chain (the scene keeps it), no component scan.
bool DrivenFromAbove(const GameObject& o) {
    for (const GameObject* at = &o; at; at = at->parent())
        if (at->physicsMovers() > 0) return true;
    return false;
}

const Rigidbody* OwnBody(const Collider& c) {
    const Rigidbody* b = c.gameObject().GetComponent<Rigidbody>();
    return b && b->isActiveAndEnabled() ? b : nullptr;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGridCellSize(float units) {
    if (_gridLayers == 0 && units > 0.f) _cellSize = units;
}

SpatialGrid& PhysicsWorld::GridOf(int layer) {
    auto& g = _grids[PhysicsLayers::Index(layer)];
    if (!g) {
        g = std::make_unique<SpatialGrid>(_cellSize);
        _gridLayers |= 1u << PhysicsLayers::Index(layer);
    }
    return *g;
}

size_t PhysicsWorld::staticCount() const {
    size_t n = 0;
    for (const auto& g : _grids)
        if (g) n += g->size();
    return n;
}

// --- membership ---

void PhysicsWorld::Join(Collider& c) {
    _pairs.MembershipChanged();
    ++c._epoch;
    c._mode = ColliderMode::Pending;
    c._stamp = ~0ull;
    if (!c._queued) {
        c._queued = true;
        _pending.push_back(&c);
    }
}

void PhysicsWorld::Leave(Collider& c) {
    _pairs.MembershipChanged();
    OutOfStructures(c);
    c._mode = ColliderMode::Off;
    c._stickyMoving = false;
}

void PhysicsWorld::Refresh(Collider& c) {
    switch (c._mode) {
        case ColliderMode::Off:
        case ColliderMode::Pending:
            return;
        case ColliderMode::Moving:
            c._stamp = ~0ull;  // a size may have changed: read it again at the step
            if (const Rigidbody* body = OwnBody(c); !body || !body->IsSleeping()) return;
            [[fallthrough]];  // its body fell asleep: into the grid
        case ColliderMode::Static:
        case ColliderMode::Sleeping:
            OutOfStructures(c);
            c._mode = ColliderMode::Pending;
            c._stamp = ~0ull;
            if (!c._queued) {
                c._queued = true;
                _pending.push_back(&c);
            }
    }
}

void PhysicsWorld::OutOfStructures(Collider& c) {
    if (c._mode == ColliderMode::Static || c._mode == ColliderMode::Sleeping) {
        GridOf(c._layer).Remove(c, c._bounds);
    } else if (c._mode == ColliderMode::Moving) {
        _pairs.RemoveMover(c._slot);
        Collider* last = _moving.back();
        _moving[c._slot] = last;
        std::swap(_caches[c._slot], _caches.back());
        last->_slot = c._slot;
        _moving.pop_back();
        _caches.pop_back();
    }
}

bool PhysicsWorld::WantsMoving(const Collider& c) const {
    return c._movingRequested || c._stickyMoving || DrivenFromAbove(c.gameObject());
}

void PhysicsWorld::Flush() {
    for (size_t i = 0; i < _pending.size(); ++i) {
        Collider* c = _pending[i];
        c->_queued = false;
        if (c->_mode == ColliderMode::Pending) Place(*c);
    }
    _pending.clear();
}

void PhysicsWorld::Place(Collider& c) {
    c.Place();
    if (!WantsMoving(c)) return ToGrid(c, ColliderMode::Static);
    const Rigidbody* body = OwnBody(c);
    if (body && body->IsSleeping()) return ToGrid(c, ColliderMode::Sleeping);
    ToMoving(c);
}

void PhysicsWorld::ToMoving(Collider& c) {
    c._mode = ColliderMode::Moving;
    c._stickyMoving = true;
    c._slot = static_cast<uint32_t>(_moving.size());
    _moving.push_back(&c);
    _caches.emplace_back();
    _pairs.AddMover(c);
}

uint32_t PhysicsWorld::GridBits(const Collider& c) {
    uint32_t bits = c._isTrigger ? kTriggerBit : 0u;
    if (c._shape.kind == ShapeKind::Box && c._shape.axisAligned) bits |= kExactBit;
    return bits;
}

void PhysicsWorld::ToGrid(Collider& c, ColliderMode mode) {
    c._mode = mode;
    GridOf(c._layer).Insert(c, c._bounds, GridBits(c), {c._id, c._epoch, &c.gameObject()});
    _replaced.push_back(&c);
}

void PhysicsWorld::PromoteBelow(GameObject& root) {
    std::vector<Collider*> found;
    root.GetComponentsInChildren(found);
    for (Collider* c : found)
        if (c->_mode == ColliderMode::Static || c->_mode == ColliderMode::Sleeping) Refresh(*c);
}

// --- bodies ---

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (!b.IsSleeping()) _bodies.push_back(&b);
    PromoteBelow(b.gameObject());
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    std::erase(_bodies, &b);
    // Its colliders keep moving with whatever carries them now.
    for (const auto& comp : b.gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(comp); c && c->_mode == ColliderMode::Sleeping)
            Refresh(*c);
}

void PhysicsWorld::BodyWoke(Rigidbody& b) {
    if (std::find(_bodies.begin(), _bodies.end(), &b) == _bodies.end()) _bodies.push_back(&b);
    for (const auto& comp : b.gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(comp); c && c->_mode == ColliderMode::Sleeping)
            Refresh(*c);
}

void PhysicsWorld::BodySlept(Rigidbody& b) {
    std::erase(_bodies, &b);
    for (const auto& comp : b.gameObject().components())
        if (auto* c = dynamic_cast<Collider*>(comp); c && c->_mode == ColliderMode::Moving)
            Refresh(*c);
}

// --- the step ---

void PhysicsWorld::Step(float dt) {
    ++_step;
    Flush();
    PhysicsBodySolver(*this).Step(_bodies, dt);
    Flush();
    FindPairs();
    _replaced.clear();
    _pairs.Deliver(_scene);
}

void PhysicsWorld::FindPairs() {
    _pairs.Begin(_step, _scene.triggerListenerAdds());
    // Each mover is re-read from its transform and probed at once, while its
    // fields are at hand; it meets only the grids here, so the order is free.
    _versionsOf = ~0u;
    uint32_t moverLayers = 0;
    for (uint32_t i = 0; i < _moving.size(); ++i) {
        Collider& m = *_moving[i];
        m._testedStep = _step;
        m.PlaceMoving(_caches[i].carried);
        ProbeMover(i);
        moverLayers |= 1u << m._layer;
    }
    ProbeMoversAmongThemselves(moverLayers);
    for (Collider* r : _replaced) {
        const bool inGrid = r->_mode == ColliderMode::Static || r->_mode == ColliderMode::Sleeping;
        if (!inGrid || r->_testedStep == _step) continue;
        r->_testedStep = _step;
        ProbeReplaced(*r);
    }
    _pairs.KeepUntested(_step);
}

uint64_t PhysicsWorld::GridVersions(uint32_t mask) const {
    uint64_t sum = 0;
    for (; mask; mask &= mask - 1) sum += _grids[std::countr_zero(mask)]->version();
    return sum;
}

namespace {

// The grid candidates of a moving collider cover its bounds grown by a thin
// margin all round and by the way it went in the last step, kCacheSteps times
// over (at most kCacheReach world units): a saw moving 0.12 units a step asks
// the grid every few steps and carries few candidates it cannot reach.
constexpr float kCacheMargin = 0.05f;
constexpr float kCacheSteps = 5.f;
constexpr float kCacheReach = 1.f;
constexpr float kCacheWidthPerStep = 1.f / 1.2f;  // per world unit of width, past 1.2

// The same test as a ball against an unturned box, on the box's bounds.
bool BallMeetsBounds(const PhysicsShape& ball, const PhysicsBounds& box) {
    const Vec3 d = glm::clamp(ball.center, box.min, box.max) - ball.center;
    return glm::dot(d, d) <= ball.radius * ball.radius;
}

bool Inside(const PhysicsBounds& b, const PhysicsBounds& area) {
    return b.min.x >= area.min.x && b.min.y >= area.min.y && b.min.z >= area.min.z &&
           b.max.x <= area.max.x && b.max.y <= area.max.y && b.max.z <= area.max.z;
}

// The part of `now` outside `was`, as one box, when there is such a box: `now`
// keeps within `was` but along one axis, and past it on one side only there.
// Whatever meets `now` and not `was` meets the box. False if no box will do.
bool SlidOn(const PhysicsBounds& was, const PhysicsBounds& now, PhysicsBounds& strip) {
    int out = -1;
    for (int a = 0; a < 3; ++a) {
        if (now.min[a] >= was.min[a] && now.max[a] <= was.max[a]) continue;
        if (out >= 0) return false;
        out = a;
    }
    strip = now;
    if (out < 0) return true;  // nothing new: the box meets only what `was` met
    if (now.min[out] >= was.min[out])
        strip.min[out] = std::max(now.min[out], was.max[out]);
    else if (now.max[out] <= was.max[out])
        strip.max[out] = std::min(now.max[out], was.min[out]);
    else
        return false;  // grew on both sides
    return true;
}

}  // namespace

inline void PhysicsWorld::CalmWindow::Keep(const PhysicsBounds& at, const PhysicsBounds& b,
                                           bool near) {
    if (near) {  // every side of it holds
        minUpTo = glm::min(minUpTo, b.max);
        maxFrom = glm::max(maxFrom, b.min);
        return;
    }
    // Apart: the widest gap keeps it apart (chosen without branches on the
    // data: this runs for every candidate of a blade that met an edge).
    const Vec3 below = at.min - b.max;  // gaps between its max and the mover's min
    const Vec3 above = b.min - at.max;  // gaps between the mover's max and its min
    const Vec3 gap = glm::max(below, above);
    int axis = gap.y > gap.x ? 1 : 0;
    axis = gap.z > gap[axis] ? 2 : axis;
    if (below[axis] >= above[axis])
        minAbove[axis] = std::max(minAbove[axis], b.max[axis]);
    else
        maxBelow[axis] = std::min(maxBelow[axis], b.min[axis]);
}

inline bool PhysicsWorld::CalmWindow::Holds(const PhysicsBounds& at) const {
    return at.min.x > minAbove.x && at.min.y > minAbove.y && at.min.z > minAbove.z &&
           at.min.x <= minUpTo.x && at.min.y <= minUpTo.y && at.min.z <= minUpTo.z &&
           at.max.x >= maxFrom.x && at.max.y >= maxFrom.y && at.max.z >= maxFrom.z &&
           at.max.x < maxBelow.x && at.max.y < maxBelow.y && at.max.z < maxBelow.z;
}

bool PhysicsWorld::RefillCache(Collider& m, MoverCache& cache, uint32_t mask, uint64_t versions,
                               bool sameGrids, bool calm) {
    const PhysicsBounds was = cache.area;
    // A wide mover (the pickup's ball) looks further ahead: the strip it adds
    // is small beside what it covers, and each refill walks all of it.
    const Vec3 size = m._bounds.max - m._bounds.min;
    const float wide = std::max(1.f, std::max(size.x, size.z) * kCacheWidthPerStep);
    const float reach = kCacheReach * wide;
    const Vec3 way =
        glm::clamp((m._bounds.min - cache.lastMin) * (kCacheSteps * wide), -reach, reach);
    cache.area = {m._bounds.min - kCacheMargin + glm::min(way, 0.f),
                  m._bounds.max + kCacheMargin + glm::max(way, 0.f)};
    cache.versions = versions;
    cache.mask = mask;
    cache.trigger = m._isTrigger;
    bool allExact = true;
    // Over the same grids, what the old area held and the new one meets is
    // kept, in its id order, and only the strip the area slid onto is walked.
    PhysicsBounds walk = cache.area;
    const bool slid = sameGrids && SlidOn(was, cache.area, walk);
    if (slid) {
        const PhysicsBounds area = cache.area;  // apart from what the loop writes
        size_t kept = 0;
        for (const GridCandidate& g : cache.candidates) {
            if (!g.bounds.Overlaps(area)) continue;
            cache.candidates[kept++] = g;
            allExact &= (g.bits & kExactBit) != 0;
        }
        cache.candidates.resize(kept);
    } else {
        cache.candidates.clear();
    }
    const GameObject* own = &m.gameObject();
    for (; mask; mask &= mask - 1) {
        // Inlined in the walk: it runs for every entry met.
        _grids[std::countr_zero(mask)]->QueryEntries(
            walk, [&](const SpatialGrid::Entry& e) __attribute__((always_inline)) {
                // Nothing that can never pair is kept: two solids, or its own object.
                if (!cache.trigger && !(e.bits & kTriggerBit)) return;
                if (e.tag.owner == own) return;
                const bool held = e.bounds.Overlaps(was);
                if (slid && held) return;  // kept above
                cache.candidates.push_back({e.bounds, e.collider, e.tag.id, e.tag.epoch, e.bits});
                allExact &= (e.bits & kExactBit) != 0;
                // What the old area held is in the window already; what is new keeps
                // it if it is an unturned box apart from the mover, and narrows it.
                if (!calm || held) return;
                if (!(e.bits & kExactBit) || e.bounds.Overlaps(m._bounds))
                    calm = false;
                else
                    cache.window.Keep(m._bounds, e.bounds, false);
            });
    }
    cache.allExact = allExact;
    // In id order, the mover's pairs come out in the order of their keys. The
    // lists are short and come in runs of rising ids: an insertion sort.
    auto& list = cache.candidates;
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i - 1].id < list[i].id) continue;
        const GridCandidate g = list[i];
        size_t j = i;
        for (; j > 0 && list[j - 1].id > g.id; --j) list[j] = list[j - 1];
        list[j] = g;
    }
    return calm;
}

bool PhysicsWorld::StaysCalm(const Collider& m, const MoverCache& cache, uint32_t slot,
                             bool moverBox) {
    return cache.calm && moverBox && cache.window.Holds(m._bounds) && _pairs.KeepMover(slot);
}

inline void PhysicsWorld::ProbeMover(uint32_t slot) {
    Collider& m = *_moving[slot];
    MoverCache& cache = _caches[slot];
    const uint32_t mask = _layers.TriggerMask(m._layer) & _gridLayers;
    if (mask != _versionsOf) {  // the grids hold still while pairs are found
        _versionsOf = mask;
        _versions = GridVersions(mask);
    }
    const bool moverBox = m._shape.kind == ShapeKind::Box && m._shape.axisAligned;
    const bool sameGrids =
        cache.versions == _versions && cache.mask == mask && cache.trigger == m._isTrigger;
    const bool inside = sameGrids && Inside(m._bounds, cache.area);
    if (inside && StaysCalm(m, cache, slot, moverBox)) {
        cache.lastMin = m._bounds.min;
        return;
    }
    RetestMover(m, cache, slot, mask, sameGrids, moverBox, inside);
}

void PhysicsWorld::RetestMover(Collider& m, MoverCache& cache, uint32_t slot, uint32_t mask,
                               bool sameGrids, bool moverBox, bool inside) {
    // Only moved on: the calm window of what it had carries over.
    if (!inside)
        cache.calm =
            RefillCache(m, cache, mask, _versions, sameGrids, sameGrids && cache.calm && moverBox);
    cache.lastMin = m._bounds.min;
    // Inside its area it was asked already (ProbeMover), and the pairs kept asked once.
    if (!inside && StaysCalm(m, cache, slot, moverBox)) return;
    const bool moverBall = m._shape.kind == ShapeKind::Sphere;
    CalmWindow window;
    _pairs.BeginMover(slot);
    for (const GridCandidate& g : cache.candidates) {
        const bool near = g.bounds.Overlaps(m._bounds);
        // Between unturned boxes the bounds alone decide: how far the mover may
        // go before this one could change sides is measured on the way.
        if (moverBox) window.Keep(m._bounds, g.bounds, near);
        if (!near) continue;
        // An unturned box is its bounds: the grid's own flags settle most
        // candidates without touching them.
        if (g.bits & kExactBit) {
            if (moverBall) {
                if (!BallMeetsBounds(m._shape, g.bounds)) continue;
            } else if (!moverBox && !Overlaps(m._shape, g.collider->_shape)) {
                continue;
            }
        } else if (!Overlaps(m._shape, g.collider->_shape)) {
            continue;
        }
        _pairs.Found(*g.collider, g.id, g.epoch);
    }
    _pairs.EndMover();
    cache.calm = moverBox && cache.allExact;
    if (cache.calm) cache.window = window;
}

void PhysicsWorld::ProbeMoversAmongThemselves(uint32_t moverLayers) {
    // Movers are paired layer group against layer group, and only for layer pairs
    // that report triggers: hundreds of bales riding on the car share one layer that
    // never meets itself, so they cost one test each against the few movers they meet.
    // Layers that meet no mover layer (blades over tufts) are not grouped at all.
    uint32_t grouped = 0;
    for (uint32_t mask = moverLayers; mask; mask &= mask - 1) {
        const int la = std::countr_zero(mask);
        if (_layers.TriggerMask(la) & moverLayers) grouped |= 1u << la;
    }
    for (uint32_t mask = _groupedLayers; mask; mask &= mask - 1)
        _moverGroups[std::countr_zero(mask)].clear();
    _groupedLayers = grouped;
    if (!grouped) return;
    for (Collider* c : _moving)
        if ((grouped >> c->_layer) & 1u) _moverGroups[c->_layer].push_back(c);
    const auto byMinX = [](const Collider* a, const Collider* b) {
        return a->_bounds.min.x < b->_bounds.min.x ||
               (a->_bounds.min.x == b->_bounds.min.x && a->_id < b->_id);
    };
    for (uint32_t mask = grouped; mask; mask &= mask - 1) {
        auto& group = _moverGroups[std::countr_zero(mask)];
        std::sort(group.begin(), group.end(), byMinX);
    }
    // A layer meets mover layers only if they are grouped too (the rules go both ways).
    for (uint32_t mask = grouped; mask; mask &= mask - 1) {
        const int la = std::countr_zero(mask);
        // Each layer pair once: la with itself and with the layers above it.
        const uint32_t partners = _layers.TriggerMask(la) & grouped & ~((1u << la) - 1u);
        for (uint32_t m2 = partners; m2; m2 &= m2 - 1) {
            const int lb = std::countr_zero(m2);
            if (lb == la)
                SweepWithin(_moverGroups[la]);
            else
                SweepBetween(_moverGroups[la], _moverGroups[lb]);
        }
    }
}

void PhysicsWorld::SweepWithin(const std::vector<Collider*>& sorted) {
    for (size_t i = 0; i < sorted.size(); ++i) {
        Collider& a = *sorted[i];
        for (size_t j = i + 1; j < sorted.size() && sorted[j]->_bounds.min.x <= a._bounds.max.x;
             ++j)
            Consider(a, *sorted[j]);
    }
}

void PhysicsWorld::SweepBetween(const std::vector<Collider*>& a, const std::vector<Collider*>& b) {
    // The smaller group walks the larger one, which is sorted by min x.
    const auto& few = a.size() <= b.size() ? a : b;
    const auto& many = a.size() <= b.size() ? b : a;
    for (Collider* f : few) {
        for (Collider* m : many) {
            if (m->_bounds.min.x > f->_bounds.max.x) break;
            if (m->_bounds.max.x >= f->_bounds.min.x) Consider(*f, *m);
        }
    }
}

void PhysicsWorld::ProbeReplaced(Collider& r) {
    // Pairs with moving colliders are found by those; static with static never pair.
    const bool sleeping = r._mode == ColliderMode::Sleeping;
    for (uint32_t mask = _layers.TriggerMask(r._layer) & _gridLayers; mask; mask &= mask - 1) {
        _grids[std::countr_zero(mask)]->Query(
            r._bounds, [&](Collider& c, const PhysicsBounds&, uint32_t) {
                if (&c != &r && (sleeping || c._mode == ColliderMode::Sleeping)) Consider(r, c);
            });
    }
}

void PhysicsWorld::Consider(Collider& a, Collider& b) {
    if (!_layers.Trigger(a._layer, b._layer)) return;
    if (!a._isTrigger && !b._isTrigger) return;
    if (&a.gameObject() == &b.gameObject()) return;
    if (!a._bounds.Overlaps(b._bounds) || !Overlaps(a._shape, b._shape)) return;
    _pairs.Add(a, b);
}

// --- queries ---

std::vector<Collider*> PhysicsWorld::Overlap(const PhysicsShape& shape, uint32_t layerMask,
                                             bool includeTriggers) {
    std::vector<Collider*> out;
    const PhysicsBounds area = shape.Bounds();
    ForEachNear(area, layerMask, [&](Collider& c) {
        if ((includeTriggers || !c.isTrigger()) && Overlaps(shape, c.shape())) out.push_back(&c);
    });
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask, bool includeTriggers) {
    return Overlap(PhysicsShape::Sphere(center, radius), layerMask, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& rotation, uint32_t layerMask,
                                                bool includeTriggers) {
    return Overlap(PhysicsShape::Box(center, halfExtents, rotation), layerMask, includeTriggers);
}

int PhysicsWorld::ResyncStatics() {
    Flush();
    std::vector<Collider*> stale;
    for (const auto& g : _grids) {
        if (!g) continue;
        g->ForEachEntry([&](Collider& c) {
            if (c._mode == ColliderMode::Static && c.PlacementStamp() != c._stamp)
                stale.push_back(&c);
        });
    }
    for (Collider* c : stale) Refresh(*c);
    Flush();
    return static_cast<int>(stale.size());
}
