// Which collision layers meet: a 32 × 32 matrix kept in two halves, one for
// solid contact (character controllers, rigid bodies) and one for trigger
// reports. Every pair meets in both until told otherwise.
//
//   layers.SetCollide(kBaleLayer, kCarLayer, false);   // bales don't block the car
//   layers.SetTrigger(kTuftLayer, kTuftLayer, false);
//
// A layer is a number 0..31; masks have bit n set for layer n.
#pragma once

#include <array>
#include <cstdint>

class PhysicsLayers {
  public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

    PhysicsLayers();

    void SetCollide(int a, int b, bool on);
    void SetTrigger(int a, int b, bool on);
    bool Collide(int a, int b) const { return (_collide[Index(a)] >> Index(b)) & 1u; }
    bool Trigger(int a, int b) const { return (_trigger[Index(a)] >> Index(b)) & 1u; }
    // Layers that `a` meets in either way, as a mask.
    uint32_t MeetMask(int a) const { return _collide[Index(a)] | _trigger[Index(a)]; }
    uint32_t CollideMask(int a) const { return _collide[Index(a)]; }
    uint32_t TriggerMask(int a) const { return _trigger[Index(a)]; }

    static int Index(int layer) { return layer & (kCount - 1); }  // wraps into 0..31

  private:
    static void Set(std::array<uint32_t, kCount>& m, int a, int b, bool on);

    std::array<uint32_t, kCount> _collide;
    std::array<uint32_t, kCount> _trigger;
};
