// The trigger pairs of a physics world from one step to the next: the pairs
// found in a step are compared with those of the step before, and the
// differences become enter, stay and exit callbacks.
//
// Two kinds of pair are kept. A moving collider's pairs with the colliders of
// the grids (a saw over its tufts, the pickup over the bales) are kept with
// the mover, by the other's id: the mover meets them in that order, so its
// step is one walk beside last step's list, and a pair that goes on with
// nobody listening costs nothing more. Every other pair (two movers, a body
// that fell asleep in a zone) is kept in one list sorted by key. A pair that
// passes from one kind to the other in a step (a bale that wakes inside the
// pickup) ends in one and starts in the other: the two are matched and it
// simply stays.
//
//   pairs.Begin(step, scene.triggerListenerAdds());
//   pairs.BeginMover(slot); pairs.Found(tuft, id, epoch); ...; pairs.EndMover();
//   pairs.KeepMover(slot);              // or: it overlaps just what it did
//   pairs.Add(a, b);                    // any other overlapping pair
//   pairs.KeepUntested(step);           // carry quiet pairs of still colliders
//   pairs.Deliver(scene);               // exits, then enters and stays
//
// A pair remembers the join count (epoch) of both colliders: a collider that
// left the world and came back has lost its old pairs without an exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Collider;
class Scene;

class PhysicsTriggerPairs {
  public:
    static constexpr uint8_t kStayHook = 16;  // hooks::kTriggerStay, checked where it is known
    void Begin(uint64_t step, uint64_t listenerAdds);

    // The world's moving colliders, by the same slots as its moving list.
    void AddMover(Collider& mover);
    // The mover at `slot` leaves the moving list (the last one takes its slot):
    // its pairs end at the next delivery unless they are found again.
    void RemoveMover(uint32_t slot);
    // The grid colliders the mover at `slot` overlaps in this step, fed in id order.
    inline void BeginMover(uint32_t slot);
    inline void Found(Collider& other, uint32_t otherId, uint32_t otherEpoch);
    void EndMover();
    // The mover at `slot` overlaps just what it did in the last step. If nobody
    // hears any of its pairs go on, they are kept as they are and this returns
    // true; otherwise they must be fed again.
    inline bool KeepMover(uint32_t slot);

    // A collider joined or left the world. While none did since Begin, every
    // pair of the step is alive as it was found, and delivery need not ask.
    void MembershipChanged() { ++_memberships; }

    void Add(Collider& a, Collider& b);
    // Pairs of the last step in which neither collider was tested in `step`
    // stay as they are, with no callback.
    void KeepUntested(uint64_t step);
    void Deliver(Scene& scene);
    size_t size() const;

  private:
    struct Pair {
        uint64_t key;  // lower id << 32 | higher id
        Collider* a;   // lower id
        Collider* b;
        uint32_t epochA, epochB;
        bool still;  // neither collider was moving when found: may be carried quietly
        bool quiet;  // carried without a test: no stay call
        // The trigger hooks of both objects as last read (all of them until
        // then), and the low bits of the scene's count of listener adds at that
        // time: while the count holds, a pair nobody hears costs no reads.
        uint8_t hooks = 0xFF;
        uint32_t hooksAt = 0;
    };
    // One grid collider a mover overlaps.
    struct Partner {
        Collider* other;
        uint32_t id, epoch;  // of the other
        uint32_t hooksAt = 0;
        uint32_t unheardAt = ~0u;  // low bits of the step its stay was passed over
        uint8_t hooks = 0xFF;
    };
    struct Mover {
        Collider* collider;
        std::vector<Partner> partners;  // by id
        bool quiet = false;             // no partner with a stay listener
        uint32_t quietAdds = 0;         // low bits of the listener adds then
        uint32_t keptAt = ~0u;          // low bits of the step it was kept in
    };
    struct HandedOver {
        Collider* mover;
        uint32_t moverId, moverEpoch;
        Partner partner;
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    static constexpr uint32_t kNoSource = ~0u;
    // One callback pair of a delivery.
    struct Call {
        uint64_t key;
        Collider* a;  // lower id
        Collider* b;
        uint32_t epochA, epochB;
        uint32_t source;  // index into _previous, or kNoSource
        Kind kind;
    };

    static bool Alive(const Collider* a, uint32_t epochA, const Collider* b, uint32_t epochB);
    static bool Alive(const Pair& p) { return Alive(p.a, p.epochA, p.b, p.epochB); }
    static bool Alive(const Call& c) { return Alive(c.a, c.epochA, c.b, c.epochB); }
    bool StillAlive(const Call& c) const { return _memberships == _membershipsAtBegin || Alive(c); }
    static bool Unheard(const Pair& p, unsigned hook, uint64_t listenerAdds);
    static void ReadHooks(Pair& p, uint64_t listenerAdds);
    // Inlined where it is used: a call is a few stores, cheaper than the
    // registers a call would save for them.
    [[gnu::always_inline]] static inline void PushCall(std::vector<Call>& to, Kind kind,
                                                       Collider& mover, uint32_t moverId,
                                                       uint32_t moverEpoch, const Partner& p);
    static void Invoke(Scene& scene, Kind kind, Collider& self, Collider& other);
    static void InvokeHeard(Scene& scene, Kind kind, Collider& self, Collider& other);
    template <class F>  // inlined in InvokeHeard, for the same reason
    [[gnu::always_inline]] static inline void CallEach(Scene& scene, Collider& self, unsigned hook,
                                                       const char* hookName, F&& call);
    // Of the mover fed; inlined like PushCall.
    [[gnu::always_inline]] inline void PushFed(std::vector<Call>& to, Kind kind, const Partner& p);
    void ReadHooks(Partner& p) const;
    void Lost(const Partner& p);
    void Entered(Partner& p);
    void Heard(const Partner& p);
    void SortCurrent();
    void Merge();
    void MatchHandOvers();
    void SortCalls(std::vector<Call>& calls, size_t from = 0);
    void GatherUnheard(size_t from, uint64_t afterKey);

    uint64_t _step = 0;
    uint64_t _listenerAdds = 0;  // as the step began
    uint64_t _memberships = 0;
    uint64_t _membershipsAtBegin = 0;
    // Pairs between movers and the grids.
    std::vector<Mover> _movers;
    std::vector<HandedOver> _handedOver;        // from movers that left their slot
    std::vector<HandedOver> _ending;            // scratch: the hand-overs of this delivery
    uint32_t _slot = 0;                         // the mover being fed
    std::vector<Partner>* _partners = nullptr;  // its partners of this step
    std::vector<Partner> _before;               // its partners of the last step
    size_t _next = 0;                           // next one of them to meet
    bool _moverHeard = false;                   // a partner of it has a stay listener
    // Every other pair.
    std::vector<Pair> _previous;  // sorted by key
    std::vector<Pair> _current;
    std::vector<Pair> _sorting;     // scratch of SortCurrent
    std::vector<uint32_t> _runs;    // starts of the sorted runs of _current, then its end
    std::vector<uint32_t> _merged;  // the same after a pass
    // The callbacks of this step.
    std::vector<Call> _exits;
    std::vector<Call> _calls;  // enters, and stays of every other pair
    // Stays of movers' pairs with the grids: in key order for each mover, so
    // with one mover heard (the pickup over its bales) they need no sort, and
    // the few enters are sorted without them. Delivery merges the two by key.
    std::vector<Call> _stays;
    struct KeyAt {
        uint64_t key;
        uint32_t at;
    };
    std::vector<KeyAt> _order;  // scratch of SortCalls
    std::vector<Call> _sorted;
};

void PhysicsTriggerPairs::BeginMover(uint32_t slot) {
    _slot = slot;
    _before.swap(_movers[slot].partners);
    _movers[slot].partners.clear();
    _partners = &_movers[slot].partners;
    _next = 0;
    _moverHeard = false;
}

// Inline: most blades overlap just what they did, most steps.
bool PhysicsTriggerPairs::KeepMover(uint32_t slot) {
    Mover& m = _movers[slot];
    if (!m.quiet || m.quietAdds != static_cast<uint32_t>(_listenerAdds)) return false;
    m.keptAt = static_cast<uint32_t>(_step);
    return true;
}

// Inline: a blade meets its tufts every step, and most of them go on unheard.
void PhysicsTriggerPairs::Found(Collider& other, uint32_t otherId, uint32_t otherEpoch) {
    while (_next < _before.size() && _before[_next].id < otherId) Lost(_before[_next++]);
    Partner& p = _partners->emplace_back();  // filled in place: see PushCall
    p.other = &other;
    p.id = otherId;
    p.epoch = otherEpoch;
    if (_next < _before.size() && _before[_next].id == otherId) {
        const Partner& was = _before[_next++];
        p.hooks = was.hooks;
        p.hooksAt = was.hooksAt;
        if (was.epoch == otherEpoch) {
            // A pair that goes on with no stay listener on either side is
            // settled here, with nothing read but the mover.
            if (p.hooksAt != static_cast<uint32_t>(_listenerAdds)) ReadHooks(p);
            if (p.hooks & kStayHook) {
                _moverHeard = true;
                Heard(p);
            } else
                p.unheardAt = static_cast<uint32_t>(_step);
            return;
        }
    }
    Entered(p);
}
