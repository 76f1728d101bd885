// The trigger pairs of a physics world from one step to the next: the pairs
// found in a step are compared with those of the step before, and the
// differences become enter, stay and exit callbacks.
//
//   pairs.Begin();
//   pairs.Add(a, b);                    // overlapping, at least one trigger
//   pairs.KeepUntested(step);             // carry quiet pairs of still colliders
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
    void Begin();
    void Add(Collider& a, Collider& b);
    // Pairs of the last step in which neither collider was tested in `step`
    // stay as they are, with no callback.
    void KeepUntested(uint64_t step);
    void Deliver(Scene& scene);
    size_t size() const { return _previous.size(); }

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
        // time: while the count holds, a pair nobody hears costs no reads. The
        // pair stays small: it is moved through a sort every step.
        uint8_t hooks = 0xFF;
        uint32_t hooksAt = 0;
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };

    static bool Alive(const Pair& p);
    static bool Unheard(const Pair& p, unsigned hook, uint64_t listenerAdds);
    static void ReadHooks(Pair& p, uint64_t listenerAdds);
    static void Call(Scene& scene, Kind kind, Collider& self, Collider& other);
    template <class F>
    static void CallEach(Scene& scene, Collider& self, unsigned hook, const char* hookName,
                         F&& call);
    void SortCurrent();
    void Merge();

    std::vector<Pair> _previous;  // sorted by key
    std::vector<Pair> _current;
    std::vector<Pair> _sorting;     // scratch of SortCurrent
    std::vector<uint32_t> _runs;    // starts of the sorted runs of _current, then its end
    std::vector<uint32_t> _merged;  // the same after a pass
    std::vector<Pair> _exits;
    // Indices into _previous after the merge, times two, plus one for a stay.
    std::vector<uint32_t> _enters;
};
