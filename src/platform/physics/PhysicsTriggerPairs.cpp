#include "platform/physics/PhysicsTriggerPairs.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

static_assert(PhysicsTriggerPairs::kStayHook == hooks::kTriggerStay);

namespace {

// Up to this many callbacks are sorted by insertion: bounded, however they come.
constexpr size_t kFewCalls = 64;

uint64_t KeyOf(uint32_t lo, uint32_t hi) {
    return (uint64_t{lo} << 32) | hi;
}

}  // namespace

void PhysicsTriggerPairs::Begin(uint64_t step, uint64_t listenerAdds) {
    _step = step;
    _listenerAdds = listenerAdds;
    _membershipsAtBegin = _memberships;
    _current.clear();
    _exits.clear();
    _calls.clear();
    _stays.clear();
}

size_t PhysicsTriggerPairs::size() const {
    size_t n = _previous.size();
    for (const Mover& m : _movers) n += m.partners.size();
    return n;
}

bool PhysicsTriggerPairs::Alive(const Collider* a, uint32_t epochA, const Collider* b,
                                uint32_t epochB) {
    return a->_mode != ColliderMode::Off && b->_mode != ColliderMode::Off && a->_epoch == epochA &&
           b->_epoch == epochB;
}

// --- pairs of movers with the grids ---

void PhysicsTriggerPairs::AddMover(Collider& mover) {
    _movers.push_back({&mover, {}});
}

void PhysicsTriggerPairs::RemoveMover(uint32_t slot) {
    Mover& gone = _movers[slot];
    const bool kept = gone.keptAt == static_cast<uint32_t>(_step);
    for (const Partner& p : gone.partners) {
        _handedOver.push_back({gone.collider, gone.collider->_id, gone.collider->_epoch, p});
        if (kept) _handedOver.back().partner.unheardAt = static_cast<uint32_t>(_step);
    }
    std::swap(gone, _movers.back());
    _movers.pop_back();
}

void PhysicsTriggerPairs::PushCall(std::vector<Call>& to, Kind kind, Collider& mover,
                                   uint32_t moverId, uint32_t moverEpoch, const Partner& p) {
    // Filled in place, field by field: a record built aside and copied in
    // would be read back before its parts are written out.
    Call& c = to.emplace_back();
    const bool moverFirst = moverId < p.id;
    c.key = moverFirst ? KeyOf(moverId, p.id) : KeyOf(p.id, moverId);
    c.a = moverFirst ? &mover : p.other;
    c.b = moverFirst ? p.other : &mover;
    c.epochA = moverFirst ? moverEpoch : p.epoch;
    c.epochB = moverFirst ? p.epoch : moverEpoch;
    c.source = kNoSource;
    c.kind = kind;
}

void PhysicsTriggerPairs::ReadHooks(Partner& p) const {
    const Collider& mover = *_movers[_slot].collider;
    p.hooks = static_cast<uint8_t>(
        (mover.gameObject().triggerHooks() | p.other->gameObject().triggerHooks()) &
        hooks::kTriggers);
    p.hooksAt = static_cast<uint32_t>(_listenerAdds);
}

void PhysicsTriggerPairs::PushFed(std::vector<Call>& to, Kind kind, const Partner& p) {
    Collider& mover = *_movers[_slot].collider;
    PushCall(to, kind, mover, mover._id, mover._epoch, p);
}

void PhysicsTriggerPairs::Lost(const Partner& p) {
    // The other side left the world (or left and came back): no exit.
    if (p.other->_mode == ColliderMode::Off || p.other->_epoch != p.epoch) return;
    PushFed(_exits, Kind::Exit, p);
}

void PhysicsTriggerPairs::Entered(Partner& p) {
    ReadHooks(p);
    if (p.hooks & kStayHook) _moverHeard = true;
    PushFed(_calls, Kind::Enter, p);
}

void PhysicsTriggerPairs::Heard(const Partner& p) {
    PushFed(_stays, Kind::Stay, p);
}

void PhysicsTriggerPairs::EndMover() {
    while (_next < _before.size()) Lost(_before[_next++]);
    _before.clear();
    Mover& m = _movers[_slot];
    m.quiet = !_moverHeard;
    m.quietAdds = static_cast<uint32_t>(_listenerAdds);
}

// --- every other pair ---

void PhysicsTriggerPairs::Add(Collider& a, Collider& b) {
    Collider* lo = &a;
    Collider* hi = &b;
    if (lo->_id > hi->_id) std::swap(lo, hi);
    const bool still = lo->_mode != ColliderMode::Moving && hi->_mode != ColliderMode::Moving;
    _current.push_back({KeyOf(lo->_id, hi->_id), lo, hi, lo->_epoch, hi->_epoch, still, false});
}

void PhysicsTriggerPairs::KeepUntested(uint64_t step) {
    // A collider moving in the last step is tested in this one or has left:
    // only pairs of two still colliders can be carried.
    for (const Pair& p : _previous) {
        if (!p.still) continue;
        if (p.a->_testedStep == step || p.b->_testedStep == step || !Alive(p)) continue;
        Pair quiet = p;
        quiet.quiet = true;
        _current.push_back(quiet);
    }
}

void PhysicsTriggerPairs::SortCurrent() {
    // The pairs come in sorted runs: they are merged two by two, a few
    // passes instead of a sort of everything.
    const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    const uint32_t n = static_cast<uint32_t>(_current.size());
    _runs.assign(1, 0u);
    for (uint32_t i = 1; i < n; ++i)
        if (_current[i].key < _current[i - 1].key) _runs.push_back(i);
    _runs.push_back(n);
    while (_runs.size() > 2) {
        _sorting.resize(n);
        _merged.clear();
        size_t r = 0;
        for (; r + 2 < _runs.size(); r += 2) {
            std::merge(_current.begin() + _runs[r], _current.begin() + _runs[r + 1],
                       _current.begin() + _runs[r + 1], _current.begin() + _runs[r + 2],
                       _sorting.begin() + _runs[r], byKey);
            _merged.push_back(_runs[r]);
        }
        if (r + 1 < _runs.size()) {  // an odd run out: carried over as it is
            std::copy(_current.begin() + _runs[r], _current.begin() + _runs[r + 1],
                      _sorting.begin() + _runs[r]);
            _merged.push_back(_runs[r]);
        }
        _merged.push_back(n);
        _current.swap(_sorting);
        _runs.swap(_merged);
    }
}

void PhysicsTriggerPairs::Merge() {
    SortCurrent();
    _current.erase(std::unique(_current.begin(), _current.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   _current.end());
    const auto exit = [this](const Pair& p) {
        if (Alive(p))
            _exits.push_back({p.key, p.a, p.b, p.epochA, p.epochB, kNoSource, Kind::Exit});
    };
    size_t i = 0;
    for (uint32_t n = 0; n < _current.size(); ++n) {
        const Pair& now = _current[n];
        while (i < _previous.size() && _previous[i].key < now.key) exit(_previous[i++]);
        bool before = false;
        if (i < _previous.size() && _previous[i].key == now.key) {
            before = _previous[i].epochA == now.epochA && _previous[i].epochB == now.epochB;
            if (before) {
                _current[n].hooks = _previous[i].hooks;
                _current[n].hooksAt = _previous[i].hooksAt;
            }
            ++i;
        }
        if (before && now.quiet) continue;
        _calls.push_back(
            {now.key, now.a, now.b, now.epochA, now.epochB, n, before ? Kind::Stay : Kind::Enter});
    }
    while (i < _previous.size()) exit(_previous[i++]);
    _previous.swap(_current);
}

// --- delivery ---

void PhysicsTriggerPairs::MatchHandOvers() {
    // Pairs of movers that left their slot since the last delivery end now...
    _ending.swap(_handedOver);
    _handedOver.clear();
    for (const HandedOver& h : _ending)
        if (Alive(h.mover, h.moverEpoch, h.partner.other, h.partner.epoch))
            PushCall(_exits, Kind::Exit, *h.mover, h.moverId, h.moverEpoch, h.partner);
    _ending.clear();
    SortCalls(_exits);
    SortCalls(_calls);
    SortCalls(_stays);
    // ...unless they were found again in this step, kept the other way: a pair
    // that ends on one side and starts on the other goes on.
    size_t c = 0;
    for (Call& e : _exits) {
        while (c < _calls.size() && _calls[c].key < e.key) ++c;
        if (c == _calls.size()) break;
        Call& now = _calls[c];
        if (now.key != e.key || now.kind != Kind::Enter || now.epochA != e.epochA ||
            now.epochB != e.epochB)
            continue;
        now.kind = Kind::Stay;
        e.a = nullptr;
    }
}

void PhysicsTriggerPairs::SortCalls(std::vector<Call>& calls, size_t from) {
    // Each mover's callbacks come in order, but a row of blades entering a
    // row of tufts comes from the far end: the runs are taken last first,
    // which leaves the keys nearly sorted. Many are then put in order by
    // their keys beside their places, so that each record is moved once.
    const auto byKey = [](const Call& x, const Call& y) { return x.key < y.key; };
    const auto first = calls.begin() + static_cast<std::ptrdiff_t>(from);
    if (std::is_sorted(first, calls.end(), byKey)) return;
    if (calls.end() - first <= static_cast<std::ptrdiff_t>(kFewCalls)) {
        // A few, as an edge of a row of blades brings them, are sorted where
        // they lie: taken last first in place (all turned round, then each
        // run back), they need only a few moves each, and nothing is copied
        // aside and back.
        std::reverse(first, calls.end());
        for (auto run = first; run != calls.end();) {
            auto end = run + 1;
            while (end != calls.end() && end->key < (end - 1)->key) ++end;
            std::reverse(run, end);
            run = end;
        }
        for (auto at = first + 1; at < calls.end(); ++at) {
            if (!(at->key < (at - 1)->key)) continue;
            const Call moving = *at;
            auto to = at;
            for (; to != first && moving.key < (to - 1)->key; --to) *to = *(to - 1);
            *to = moving;
        }
        return;
    }
    _order.clear();
    for (size_t end = calls.size(); end > from;) {
        size_t start = end - 1;
        while (start > from && calls[start - 1].key < calls[start].key) --start;
        for (size_t i = start; i < end; ++i)
            _order.push_back({calls[i].key, static_cast<uint32_t>(i)});
        end = start;
    }
    std::sort(_order.begin(), _order.end(),
              [](const KeyAt& x, const KeyAt& y) { return x.key < y.key; });
    _sorted.clear();
    for (const KeyAt& k : _order) _sorted.push_back(calls[k.at]);
    std::copy(_sorted.begin(), _sorted.end(), calls.begin() + static_cast<std::ptrdiff_t>(from));
}

void PhysicsTriggerPairs::GatherUnheard(size_t from, uint64_t afterKey) {
    // A callback added a trigger listener: the stays passed over as unheard
    // that are still to come are heard of again, each at its place.
    const uint32_t step = static_cast<uint32_t>(_step);
    const size_t end = _calls.size();
    const auto gather = [&](Collider& mover, uint32_t id, uint32_t epoch, const Partner& p,
                            bool kept) {
        if (p.unheardAt != step && !kept) return;
        PushCall(_calls, Kind::Stay, mover, id, epoch, p);
        if (_calls.back().key <= afterKey) _calls.pop_back();
    };
    for (const Mover& m : _movers)
        for (const Partner& p : m.partners)
            gather(*m.collider, m.collider->_id, m.collider->_epoch, p, m.keptAt == step);
    for (const HandedOver& h : _handedOver)
        gather(*h.mover, h.moverId, h.moverEpoch, h.partner, false);
    if (_calls.size() > end) SortCalls(_calls, from);
}

void PhysicsTriggerPairs::Deliver(Scene& scene) {
    Merge();
    MatchHandOvers();
    // A callback may deactivate either side: a pair that lost a collider
    // since it was found is skipped, silently.
    for (const Call& e : _exits) {
        if (!e.a || !StillAlive(e)) continue;
        Invoke(scene, Kind::Exit, *e.a, *e.b);
        Invoke(scene, Kind::Exit, *e.b, *e.a);
    }
    bool gathered = false;
    uint64_t lastKey = 0;
    size_t s = 0;  // next of _stays; i is the next of _calls
    for (size_t i = 0;;) {
        if (!gathered && scene.triggerListenerAdds() != _listenerAdds) {
            gathered = true;
            GatherUnheard(i, lastKey);
        }
        // A pair is in one list only, so keys do not tie.
        const bool stay =
            s < _stays.size() && (i == _calls.size() || _stays[s].key < _calls[i].key);
        if (!stay && i == _calls.size()) break;
        // A callback may add calls (copied: the list may move), never stays.
        Call added;
        const Call& c = stay ? _stays[s++] : (added = _calls[i++]);
        lastKey = c.key;
        if (c.source != kNoSource) {
            const uint64_t listenerAdds = scene.triggerListenerAdds();
            const unsigned hook = c.kind == Kind::Stay ? hooks::kTriggerStay : 0u;
            if (Unheard(_previous[c.source], hook, listenerAdds)) continue;
            if (!StillAlive(c)) continue;
            ReadHooks(_previous[c.source], listenerAdds);
        } else if (!StillAlive(c)) {
            continue;
        }
        Invoke(scene, c.kind, *c.a, *c.b);
        Invoke(scene, c.kind, *c.b, *c.a);
    }
}

bool PhysicsTriggerPairs::Unheard(const Pair& p, unsigned hook, uint64_t listenerAdds) {
    return hook != 0 && p.hooksAt == static_cast<uint32_t>(listenerAdds) && !(p.hooks & hook);
}

void PhysicsTriggerPairs::ReadHooks(Pair& p, uint64_t listenerAdds) {
    // An object's trigger hooks only grow, and every growth is counted.
    p.hooks = static_cast<uint8_t>(
        (p.a->gameObject().triggerHooks() | p.b->gameObject().triggerHooks()) & hooks::kTriggers);
    p.hooksAt = static_cast<uint32_t>(listenerAdds);
}

void PhysicsTriggerPairs::Invoke(Scene& scene, Kind kind, Collider& self, Collider& other) {
    // Most objects listen to few hooks (a tuft only to enters, a bale to none):
    // the rest cost this one test, before any call.
    static constexpr unsigned kHookOf[] = {hooks::kTriggerEnter, hooks::kTriggerStay,
                                           hooks::kTriggerExit};
    if (!(self.gameObject().triggerHooks() & kHookOf[static_cast<int>(kind)])) return;
    InvokeHeard(scene, kind, self, other);
}

void PhysicsTriggerPairs::InvokeHeard(Scene& scene, Kind kind, Collider& self, Collider& other) {
    switch (kind) {
        case Kind::Enter:
            return CallEach(scene, self, hooks::kTriggerEnter, "OnTriggerEnter",
                            [&other](Component& c) { c.OnTriggerEnter(other); });
        case Kind::Stay:
            return CallEach(scene, self, hooks::kTriggerStay, "OnTriggerStay",
                            [&other](Component& c) { c.OnTriggerStay(other); });
        case Kind::Exit:
            return CallEach(scene, self, hooks::kTriggerExit, "OnTriggerExit",
                            [&other](Component& c) { c.OnTriggerExit(other); });
    }
}

template <class F>
void PhysicsTriggerPairs::CallEach(Scene& scene, Collider& self, unsigned hook,
                                   const char* hookName, F&& call) {
    const GameObject& object = self.gameObject();
    // Most objects listen to few hooks (a tuft only to enters, a bale to none):
    // the rest cost this one test.
    if (!(object.triggerHooks() & hook)) return;
    const auto& components = object.components();
    const size_t count = components.size();  // components added by a callback wait a step
    for (size_t i = 0; i < count; ++i) {
        // Every component shares the object: its active flag is read per call,
        // since an earlier callback may have hidden it.
        if (!object.activeInHierarchy()) return;
        if (!(object.hookMask(i) & hook)) continue;  // the empty base hook: nothing to call
        Component* c = components[i];
        // The collider of the pair has nothing to say about its own contacts.
        if (c == &self || !c->enabled()) continue;
        scene.SafeCall(*c, hookName, [&] { call(*c); });
    }
}
