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
    _current.push_back({key, lo, hi, lo->_epoch, hi->_epoch, false});
}

bool PhysicsTriggerPairs::Alive(const Pair& p) {
    return p.a->_mode != ColliderMode::Off && p.b->_mode != ColliderMode::Off &&
           p.a->_epoch == p.epochA && p.b->_epoch == p.epochB;
}

void PhysicsTriggerPairs::KeepUntested(uint64_t step) {
    for (const Pair& p : _previous) {
        if (p.a->_testedStep == step || p.b->_testedStep == step || !Alive(p)) continue;
        Pair quiet = p;
        quiet.quiet = true;
        _current.push_back(quiet);
    }
}

void PhysicsTriggerPairs::Merge() {
    auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    std::sort(_current.begin(), _current.end(), byKey);
    _current.erase(std::unique(_current.begin(), _current.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   _current.end());
    _exits.clear();
    _events.clear();
    size_t i = 0;
    for (const Pair& now : _current) {
        while (i < _previous.size() && _previous[i].key < now.key) {
            if (Alive(_previous[i])) _exits.push_back(_previous[i]);
            ++i;
        }
        const bool before = i < _previous.size() && _previous[i].key == now.key &&
                            _previous[i].epochA == now.epochA && _previous[i].epochB == now.epochB;
        if (i < _previous.size() && _previous[i].key == now.key) ++i;
        if (!before)
            _events.push_back({Kind::Enter, now});
        else if (!now.quiet)
            _events.push_back({Kind::Stay, now});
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
    for (const auto& [kind, p] : _events) {
        if (!Alive(p)) continue;
        Call(scene, kind, *p.a, *p.b);
        Call(scene, kind, *p.b, *p.a);
    }
}

void PhysicsTriggerPairs::Call(Scene& scene, Kind kind, Collider& self, Collider& other) {
    const auto& components = self.gameObject().components();
    const size_t count = components.size();  // components added by a callback wait a step
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Enter:
                scene.SafeCall(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                break;
            case Kind::Stay:
                scene.SafeCall(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                break;
            case Kind::Exit:
                scene.SafeCall(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
                break;
        }
    }
}
