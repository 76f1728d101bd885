#include "platform/PhysicsTriggerPairs.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void PhysicsTriggerPairs::Begin() {
    _current.clear();
}

void PhysicsTriggerPairs::Add(Collider& a, Collider& b) {
    Collider* lo = &a;
    Collider* hi = &b;
    if (lo->_id > hi->_id) std::swap(lo, hi);
    const uint64_t key = (uint64_t{lo->_id} << 32) | hi->_id;
    const bool still = lo->_mode != ColliderMode::Moving && hi->_mode != ColliderMode::Moving;
    _current.push_back({key, lo, hi, lo->_epoch, hi->_epoch, still, false});
}

bool PhysicsTriggerPairs::Alive(const Pair& p) {
    return p.a->_mode != ColliderMode::Off && p.b->_mode != ColliderMode::Off &&
           p.a->_epoch == p.epochA && p.b->_epoch == p.epochB;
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
    // Each moving collider hands over its pairs in key order: the runs are
    // merged two by two, a few passes instead of a sort of everything.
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
    _exits.clear();
    _enters.clear();
    size_t i = 0;
    for (uint32_t n = 0; n < _current.size(); ++n) {
        const Pair& now = _current[n];
        while (i < _previous.size() && _previous[i].key < now.key) {
            if (Alive(_previous[i])) _exits.push_back(_previous[i]);
            ++i;
        }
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
        _enters.push_back(n * 2 + (before ? 1u : 0u));
    }
    for (; i < _previous.size(); ++i)
        if (Alive(_previous[i])) _exits.push_back(_previous[i]);
    _previous.swap(_current);
}

void PhysicsTriggerPairs::Deliver(Scene& scene) {
    Merge();
    // A callback may deactivate either side: a pair that lost a collider
    // since it was found is skipped, silently.
    for (const Pair& p : _exits) {
        if (!Alive(p)) continue;
        Call(scene, Kind::Exit, *p.a, *p.b);
        Call(scene, Kind::Exit, *p.b, *p.a);
    }
    for (const uint32_t e : _enters) {
        const Kind kind = (e & 1u) ? Kind::Stay : Kind::Enter;
        const uint32_t at = e >> 1;
        const uint64_t listenerAdds = scene.triggerListenerAdds();
        // Most pairs that go on (a blade over a tuft) have no stay listener on
        // either side: they are settled without reading the colliders.
        if (Unheard(_previous[at], kind == Kind::Stay ? hooks::kTriggerStay : 0u, listenerAdds))
            continue;
        if (!Alive(_previous[at])) continue;
        ReadHooks(_previous[at], listenerAdds);
        const Pair p = _previous[at];  // a callback may add pairs: copy
        Call(scene, kind, *p.a, *p.b);
        Call(scene, kind, *p.b, *p.a);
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

void PhysicsTriggerPairs::Call(Scene& scene, Kind kind, Collider& self, Collider& other) {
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
        Component* c = components[i].get();
        // The collider of the pair has nothing to say about its own contacts.
        if (c == &self || !c->enabled()) continue;
        scene.SafeCall(*c, hookName, [&] { call(*c); });
    }
}
