// The reach of the car's pickup: a trigger sphere of radius 2.4, widened to 20
// while the pickup boost (buff type 3) runs, so bales fly in from far away.
//
//   rec->collectCol = pickupSphere;   // the sphere CollectCtrl listens on
#pragma once

#include "platform/scene/Component.h"

class SphereCollider;

class CollectRecCtrl : public Component {
  public:
    static constexpr float kNormalRadius = 2.4f;  // world units
    static constexpr float kBoostRadius = 20.f;   // world units

    SphereCollider* collectCol = nullptr;

    void Start() override;

  private:
    void DoGetBuff(int type_);
    void DoBuffOver(int type_);
};
