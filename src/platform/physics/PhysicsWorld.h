// Trigger physics of a scene: colliders, rigid bodies, character controllers.
// Reached as scene().physics(); the scene calls Step(0.02f) once per fixed
// step, after every FixedUpdate. One step, in this order:
//   1. colliders that joined or changed since the last step are placed
//   2. awake rigid bodies move, land, slide and may fall asleep
//   3. each moving collider is re-read from its transform (a tween, a parent,
//      a character controller: each is seen where it is at the step) and
//      tested against the static grids of the layers it meets
//   4. the other overlapping pairs with at least one trigger are found:
//      moving colliders against each other, re-placed static colliders
//      against sleeping ones. Two static colliders never make a pair.
//   5. callbacks, to every enabled component of both objects, the other
//      collider as argument: first every OnTriggerExit, then OnTriggerEnter
//      (first step of overlap) and OnTriggerStay (every later step), in the
//      order of the pair's collider ids, the lower id's object first.
//      A pair whose colliders both stand still (static or asleep) is kept
//      quietly, with no stay calls, until one of them moves or changes.
// A step costs what moves and what it touches, not what exists.
//
//   physics.layers().SetTrigger(kTuftLayer, kBaleLayer, false);
//   auto hits = physics.OverlapSphere(pos, 2.4f, 1u << kBaleLayer);
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsTriggerPairs.h"
#include "platform/physics/SpatialGrid.h"

class CharacterController;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    void Step(float dt);

    Scene& scene() const { return _scene; }
    PhysicsLayers& layers() { return _layers; }
    const PhysicsLayers& layers() const { return _layers; }
    const Vec3& gravity() const { return _gravity; }
    void SetGravity(const Vec3& g) { _gravity = g; }
    float groundHeight() const { return 0.f; }  // the ground plane y = 0
    // Side of a grid cell in world units; only before the first collider joins.
    void SetGridCellSize(float units);

    // Colliders overlapping the shape whose layer is in `layerMask`, in id order.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         uint32_t layerMask = PhysicsLayers::kAll,
                                         bool includeTriggers = true);
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                      const Quat& rotation = Quat(1.f, 0.f, 0.f, 0.f),
                                      uint32_t layerMask = PhysicsLayers::kAll,
                                      bool includeTriggers = true);
    // Calls visit(Collider&) for every collider whose bounds meet `area` and
    // whose layer is in `layerMask`; no exact test. Pending colliders are
    // placed first.
    template <class F>
    void ForEachNear(PhysicsBounds area, uint32_t layerMask, F&& visit);

    // Re-reads every static collider whose transform changed since it was
    // placed: for a bulk re-placement that did not call MarkMoved (costs what exists).
    int ResyncStatics();

    size_t staticCount() const;  // in the grids, sleeping included
    size_t movingCount() const { return _moving.size(); }
    size_t awakeBodyCount() const { return _bodies.size(); }
    size_t pairCount() const { return _pairs.size(); }
    uint64_t stepCount() const { return _step; }

    // --- for colliders, bodies and controllers ---
    uint32_t NextColliderId() { return ++_lastId; }
    void Join(Collider& c);
    void Leave(Collider& c);
    void Refresh(Collider& c);  // changed: re-place, maybe become moving
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    void BodyWoke(Rigidbody& b);
    void BodySlept(Rigidbody& b);
    void PromoteBelow(GameObject& root);  // a body or controller arrived on root
    // Runs placement of pending colliders now (queries and controllers call it).
    void Flush();

  private:
    static constexpr uint32_t kTriggerBit = 1, kExactBit = 2;  // grid entry flags
    static uint32_t GridBits(const Collider& c);
    bool WantsMoving(const Collider& c) const;
    void Place(Collider& c);
    void ToMoving(Collider& c);
    void ToGrid(Collider& c, ColliderMode mode);
    void OutOfStructures(Collider& c);
    SpatialGrid& GridOf(int layer);
    void FindPairs();
    struct GridCandidate {
        PhysicsBounds bounds;
        Collider* collider;
        uint32_t id, epoch;  // of the collider: fixed while it stays in the grid
        uint32_t bits;
    };
    // While a mover's corners keep within these, every candidate stays on the
    // side of it (overlapping or apart) it was on when they were measured:
    // min > minAbove, min <= minUpTo, max >= maxFrom, max < maxBelow.
    struct CalmWindow {
        static constexpr float kFar = std::numeric_limits<float>::infinity();
        Vec3 minAbove{-kFar}, minUpTo{kFar}, maxFrom{-kFar}, maxBelow{kFar};
        // Narrows the window for candidate bounds `b` (`near`: they overlap `at`).
        [[gnu::always_inline]] inline void Keep(const PhysicsBounds& at, const PhysicsBounds& b,
                                                bool near);
        bool Holds(const PhysicsBounds& at) const;
    };
    // What the grids hold around one moving collider, found with its bounds
    // grown by a margin: while it stays inside them and the grids it meets
    // keep their versions, the step tests these instead of asking the grids.
    struct MoverCache {
        PhysicsBounds area;
        uint64_t versions = ~0ull;  // sum of the versions of the grids in `mask`
        uint32_t mask = 0;
        bool trigger = false;
        Vec3 lastMin{0.f};  // bounds of the last step: the way it goes
        std::vector<GridCandidate> candidates;
        bool allExact = true;       // every candidate is an unturned box
        bool calm = false;          // `window` holds for every one of these candidates
        Collider::Carried carried;  // of its last placement
        CalmWindow window;
    };
    uint64_t GridVersions(uint32_t mask) const;
    // Returns whether the cache stays calm: `calm` if every candidate new to
    // it is an unturned box apart from the mover (the window takes them in).
    // `sameGrids`: the grids are as they were at its last refill.
    bool RefillCache(Collider& m, MoverCache& cache, uint32_t mask, uint64_t versions,
                     bool sameGrids, bool calm);
    // Inline where the step runs it: a calm blade costs no call. Any other goes
    // on to RetestMover (`inside`: its bounds keep within its area, grids as they were).
    [[gnu::always_inline]] inline void ProbeMover(uint32_t slot);
    void RetestMover(Collider& m, MoverCache& cache, uint32_t slot, uint32_t mask, bool sameGrids,
                     bool moverBox, bool inside);
    // A blade between the edges of its tufts meets what it met: nothing to test.
    inline bool StaysCalm(const Collider& m, const MoverCache& cache, uint32_t slot, bool moverBox);
    void ProbeReplaced(Collider& c);
    void ProbeMoversAmongThemselves(uint32_t moverLayers);
    void SweepWithin(const std::vector<Collider*>& sorted);
    void SweepBetween(const std::vector<Collider*>& a, const std::vector<Collider*>& b);
    void Consider(Collider& a, Collider& b);
    std::vector<Collider*> Overlap(const PhysicsShape& shape, uint32_t layerMask,
                                   bool includeTriggers);

    Scene& _scene;
    PhysicsLayers _layers;
    Vec3 _gravity{0.f, -9.81f, 0.f};
    float _cellSize = 1.f;
    std::array<std::unique_ptr<SpatialGrid>, PhysicsLayers::kCount> _grids;
    uint32_t _gridLayers = 0;  // mask of layers with a grid
    std::vector<Collider*> _pending;
    std::vector<Collider*> _replaced;  // re-placed in the grid this step
    std::vector<Collider*> _moving;
    std::vector<MoverCache> _caches;  // by slot, beside _moving
    // scratch: moving colliders by layer, each sorted by min x when paired
    std::array<std::vector<Collider*>, 32> _moverGroups;
    uint32_t _groupedLayers = 0;  // layers with a group now
    // The versions of the grids of one layer mask, summed once per step.
    uint32_t _versionsOf = ~0u;
    uint64_t _versions = 0;
    std::vector<Rigidbody*> _bodies;  // awake, enabled
    PhysicsTriggerPairs _pairs;
    uint32_t _lastId = 0;
    uint64_t _step = 0;
};

template <class F>
void PhysicsWorld::ForEachNear(PhysicsBounds area, uint32_t layerMask, F&& visit) {
    Flush();
    for (uint32_t m = _gridLayers & layerMask; m; m &= m - 1) {
        _grids[std::countr_zero(m)]->Query(
            area, [&](Collider& c, const PhysicsBounds&, uint32_t) { visit(c); });
    }
    for (Collider* c : _moving)
        if (((layerMask >> c->layer()) & 1u) && c->bounds().Overlaps(area)) visit(*c);
}
