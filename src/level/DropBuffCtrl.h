// One buff pickup on the map: spins, and offers its buff while the car is on it.
// A car that reaches it while a rewarded video or a held interstitial covers
// the game gets the offer once the ad has gone, if it is still on the pickup.
//
//   auto* pickup = obj->AddComponent<DropBuffCtrl>();
//   pickup->type = 3;   // the buff offered (1..5)
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class DropBuffCtrl : public Component {
  public:
    int type = 1;  // buff type offered (scene-set)

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void Offer();

    Vec3 _rotatePos{0.f, 2.f, 0.f};  // degrees per frame about the object's own axes
    bool _offerWaits = false;        // the car is on it and its offer waits for an ad to end
};
