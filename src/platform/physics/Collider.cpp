#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

PhysicsWorld& Collider::world() const {
    return scene().physics();
}

void Collider::Awake() {
    _id = world().NextColliderId();
}
void Collider::OnEnable() {
    world().Join(*this);
}
void Collider::OnDisable() {
    world().Leave(*this);
}

void Collider::SetIsTrigger(bool on) {
    if (_isTrigger == on) return;
    _isTrigger = on;
    Changed();
}

void Collider::SetLayer(int layer) {
    if (_layer == layer) return;
    Changed();  // leaves the grid of the old layer first
    _layer = PhysicsLayers::Index(layer);
}

void Collider::SetCenter(const Vec3& local) {
    _center = local;
    Changed();
}

void Collider::SetMoving(bool on) {
    if (_movingRequested == on) return;
    _movingRequested = on;
    Changed();
}

void Collider::MarkMoved() {
    Changed();
}

void Collider::Changed() {
    if (_mode != ColliderMode::Off) world().Refresh(*this);
}

namespace {

// The parent's transform without a call out of this file: placement walks the
// chain of every moving collider twice a step.
const Transform* Above(const Transform* t) {
    const GameObject* p = t->gameObject().parent();
    return p ? &p->transform() : nullptr;
}

}  // namespace

uint64_t Collider::PlacementStamp() const {
    uint64_t stamp = 0;
    for (const Transform* t = &gameObject().transform(); t; t = Above(t)) {
        const uint64_t at = reinterpret_cast<uintptr_t>(t);
        stamp = stamp * 0x9E3779B97F4A7C15ull + (at ^ (uint64_t{t->changeCount()} << 40));
    }
    return stamp;
}

void Collider::WorldPlacement(Vec3& point, Quat& rotation, Vec3& scale, Carried* carried) const {
    // Leaf to root with the local values: the same point as the matrices give,
    // without building them (this runs for every moving collider every step).
    // Built in locals and handed over at the end: the outputs may be read back
    // through memory on every level otherwise.
    // Most levels are neither turned nor scaled (a blade on its car), and the
    // first turned level is the turn so far: those cost no products.
    Vec3 at = _center;
    Quat turn(1.f, 0.f, 0.f, 0.f);
    bool turnedYet = false;
    Vec3 size(1.f);
    const Vec3 one(1.f);
    int level = 0;
    for (const Transform* t = &gameObject().transform(); t; t = Above(t), ++level) {
        const Quat& q = t->localRotation();
        const Vec3& s = t->localScale();
        const bool turned = q.x != 0.f || q.y != 0.f || q.z != 0.f;
        const bool scaled = s != one;
        if (scaled) {
            at = s * at;
            size = s * size;
        }
        const Vec3 below = turned ? RotateVector(q, at) : at;
        if (carried) NoteLevel(*carried, *t, level, below);
        at = t->localPosition() + below;
        if (turned) {
            turn = turnedYet ? q * turn : q;
            turnedYet = true;
        }
    }
    point = at;
    rotation = turn;
    scale = size;
}

void Collider::NoteLevel(Carried& carried, const Transform& t, int level, const Vec3& below) {
    if (Above(&t)) {  // below the root
        if (level < Carried::kLevels) {
            carried.chain[level] = &t;
            carried.counts[level] = t.changeCount();
        }
        return;
    }
    carried.levels = level <= Carried::kLevels ? level : -1;
    carried.root = &t;
    carried.rootTurns = t.turnCount();
    carried.offset = below;
}

PhysicsShape Collider::WorldShape() const {
    Vec3 point, scale;
    Quat rotation;
    WorldPlacement(point, rotation, scale);
    return MakeShape(point, rotation, scale);
}

void Collider::Place() {
    const uint64_t stamp = PlacementStamp();
    if (stamp == _stamp) return;
    PlaceAt(stamp);
}

void Collider::PlaceAt(uint64_t stamp, Carried* carried) {
    Vec3 point, scale;
    Quat rotation;
    WorldPlacement(point, rotation, scale, carried);
    if (_stamp != ~0ull && carried && carried->shaped && rotation == carried->rotation &&
        scale == carried->scale) {
        // Only carried along (a car driving straight): the same shape, moved. Making it
        // again would give the same numbers: this only saves the work.
        _stamp = stamp;
        _shape.center = point;
        _bounds = {point - carried->reach, point + carried->reach};
        return;
    }
    _stamp = stamp;
    _shape = MakeShape(point, rotation, scale);
    const Vec3 reach = _shape.Reach();
    _bounds = {_shape.center - reach, _shape.center + reach};
    if (carried) {
        carried->shaped = true;
        carried->rotation = rotation;
        carried->scale = scale;
        carried->reach = reach;
    }
}
