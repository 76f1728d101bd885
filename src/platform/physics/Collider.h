// The base of every collider: a Component that gives its object a shape in
// the trigger physics. The tag compared by the game is the object's tag.
//
//   auto* blade = saw->AddComponent<BoxCollider>(Vec3(0.3f));
//   blade->SetIsTrigger(true);
//   blade->SetLayer(kKnifeLayer);
//   // on the tuft: void OnTriggerEnter(Collider& other) { if (other.CompareTag("Knife")) ... }
//
// A collider joins scene().physics() when it becomes active and enabled and
// leaves when it stops being so. Leaving raises no exit callback: its pairs
// are forgotten, and coming back gives a fresh enter. It is placed at the
// next physics step (or query), so a pooled tuft may be activated and then
// re-placed in the same frame.
//
// Static or moving. A collider is MOVING, re-read from its transform at every
// physics step, when SetMoving(true) was called on it (a zone carried by a
// tween or a spline, like a kinematic body) or when, at the time it joins or
// is changed through this class, a Rigidbody or CharacterController is enabled
// on its object or an ancestor. Once moving it stays so until it leaves the
// world. Every other collider is STATIC: placed once in the spatial grid and
// never looked at again until MarkMoved() (or any setter here) re-places it.
// Colliders on the object of a sleeping Rigidbody are held in the grid like
// static ones and cost nothing until the body wakes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/physics/PhysicsShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class PhysicsWorld;
class Transform;

enum class ColliderMode : uint8_t { Off, Pending, Static, Sleeping, Moving };

class Collider : public Component {
  public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool on);
    int layer() const { return _layer; }
    void SetLayer(int layer);  // 0..31
    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& local);
    bool movingRequested() const { return _movingRequested; }
    void SetMoving(bool on);
    // A static collider was re-placed (its object or a parent moved): read it again.
    void MarkMoved();

    const std::string& tag() const { return gameObject().tag(); }
    // Inline: a trigger callback asks it of every collider it hears, mostly
    // with a literal, whose length then settles most of the test.
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

    uint32_t id() const { return _id; }  // creation order; orders the trigger callbacks
    ColliderMode mode() const { return _mode; }
    bool isMoving() const { return _mode == ColliderMode::Moving; }
    // The shape where the transform puts it now (not cached).
    PhysicsShape WorldShape() const;
    // The shape as the physics last placed it.
    const PhysicsShape& shape() const { return _shape; }
    const PhysicsBounds& bounds() const { return _bounds; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // What a mover's placement leaves for the next one: the transforms below
    // the root of its chain with their change counts, the root's turn count
    // (of its rotation and size), and the part of the point below the root's
    // position. While all of
    // them hold (a blade on a car driving straight), the next point is the
    // root's position plus that part: the same sum the full walk ends with.
    struct Carried {
        static constexpr int kLevels = 3;  // deeper chains are walked in full
        const Transform* chain[kLevels] = {};
        uint32_t counts[kLevels] = {};
        int levels = -1;  // below the root; -1: nothing kept
        const Transform* root = nullptr;
        uint32_t rootTurns = 0;  // the root's turn count
        Vec3 offset{0.f};
        // The world turn and size the shape was last made with, and its reach (half
        // size of its bounds): while they hold, a move only carries the shape along.
        // Only movers keep them; a static collider is placed once and left.
        bool shaped = false;
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
        Vec3 reach{0.f};
    };

  protected:
    Collider() = default;
    void Changed();  // a size changed: re-place
    // The shape for a world placement of the object (position, rotation, scale).
    virtual PhysicsShape MakeShape(const Vec3& position, const Quat& rotation,
                                   const Vec3& scale) const = 0;

  private:
    friend class PhysicsWorld;
    friend class PhysicsTriggerPairs;

    PhysicsWorld& world() const;
    uint64_t PlacementStamp() const;  // changes when the transform or a parent's does
    void Place();                     // computes _shape and _bounds from the transform
    // The same for a mover, with no stamp kept; `carried` is its own, from
    // the step before.
    // Inline: it runs for every mover every step, most of them only carried along.
    inline void PlaceMoving(Carried& carried);
    inline bool PlaceCarried(const Carried& carried);  // false: the chain changed
    void PlaceAt(uint64_t stamp, Carried* carried = nullptr);
    void WorldPlacement(Vec3& point, Quat& rotation, Vec3& scale, Carried* carried = nullptr) const;
    static void NoteLevel(Carried& carried, const Transform& t, int level, const Vec3& below);

    bool _isTrigger = false;
    bool _movingRequested = false;
    int _layer = 0;
    Vec3 _center{0.f};  // local to the object

    // Kept by PhysicsWorld.
    uint32_t _id = 0;
    uint32_t _epoch = 0;  // counts joins; a pair remembers it
    ColliderMode _mode = ColliderMode::Off;
    bool _queued = false;        // in the world's pending list
    bool _stickyMoving = false;  // has been moving since it joined
    uint32_t _slot = 0;          // index in the moving list while moving
    uint64_t _testedStep = 0;    // last step whose pairs it was tested for
    uint64_t _stamp = ~0ull;     // placement stamp of _shape; ~0: read it all again
    PhysicsShape _shape;
    PhysicsBounds _bounds;
};

bool Collider::PlaceCarried(const Carried& carried) {
    const Transform* t = &gameObject().transform();
    for (int i = 0; i < carried.levels; ++i) {
        if (t != carried.chain[i] || t->changeCount() != carried.counts[i]) return false;
        const GameObject* above = t->gameObject().parent();
        t = above ? &above->transform() : nullptr;
    }
    if (t != carried.root || carried.levels < 0 || t->gameObject().parent()) return false;
    if (t->turnCount() != carried.rootTurns) return false;
    // Turned and sized as before: only carried along (a car driving straight).
    _shape.center = t->localPosition() + carried.offset;
    _bounds = {_shape.center - carried.reach, _shape.center + carried.reach};
    return true;
}

void Collider::PlaceMoving(Carried& carried) {
    // A mover is read again every step: checking its stamp first would walk
    // its chain twice, and most movers have moved.
    if (_stamp != ~0ull && PlaceCarried(carried)) return;
    PlaceAt(_stamp == ~0ull ? 0 : _stamp, &carried);
}
