// A puff of dust and hay where a bale lands: on the ground after its throw, or on
// the car's stack. A small fixed pool of particle bursts takes the puffs in turn,
// so a shower of bales (the magnet boost) never makes more than the pool holds.
//
//   auto* puffs = root->AddComponent<HayPuffCtrl>();
//   puffs->puffList = {burst0, burst1, ...};   // scene-set, each on its own object
//   // "HayThrowEvent": watches the bale until it touches the ground
//   // "HayLandEvent" (position): a puff there
//
// Watching costs only the bales in the air, each physics step.
#pragma once

#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class HayCtrl;
class ParticleBurst;

class HayPuffCtrl : public Component {
  public:
    std::vector<ParticleBurst*> puffList;  // scene-set: the pool

    void Start() override;
    void FixedUpdate() override;
    void DoHayThrow(HayCtrl* hay_);
    void DoHayLand(Vec3 position_);

    size_t watchedCount() const { return _watched.size(); }
    int puffCount() const { return _puffs; }  // puffs made since start

  private:
    struct Watched {
        HayCtrl* hay;
        bool airborne;  // has left the ground since its throw
    };
    std::vector<Watched> _watched;
    size_t _next = 0;  // the pool's next burst
    int _puffs = 0;
};
