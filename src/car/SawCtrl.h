// One saw blade of the car: spins by the saw-speed upgrade, writes its place
// into the shader value "_PlayerPos" (the grass bends away from it), and on
// touching a grass tuft makes the car feel the grass, throws a puff of chaff and asks
// for a haptic tick.
//
//   saw->moveCtrl = move;    // the blade object carries the tag "Knife" and a trigger
//   Vec3 v = saw->GetMovePos();   // the car's steering vector, for the tuft's throw
//
// The cut itself is the tuft's own reaction to the "Knife" tag.
#pragma once

#include "level/IMovePosSource.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class MoveCtrl;
class ParticleBurst;

class SawCtrl : public Component, public IMovePosSource {
  public:
    MoveCtrl* moveCtrl = nullptr;
    ParticleBurst* chaffClip = nullptr;  // a puff of chaff at every tuft the blade cuts
    Vec3 rotatePos{0.f};                 // the Euler step in degrees; only y is set

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Vec3 GetMovePos() const override;

  private:
    float _rollTime = 0.02f;  // seconds between two spin steps
    float _nowTime = 0.f;     // seconds toward the next step
    float _chgR = 1.35f;      // degrees per step per unit of saw speed
};
