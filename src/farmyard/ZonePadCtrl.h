// The painted pad of a farmyard zone: breathes gently while the car can use
// the zone. The sale pad and the trolley's loading pad need hay on the car
// (the trolley's also the trolley unlocked); the upgrade, shop and map pads
// can always be used and always breathe.
//
//   auto* pad = padObject->AddComponent<ZonePadCtrl>();
//   pad->needsHay = true;                    // the sale zone
//   pad->needsTrolley = true;                // the trolley's loading zone, with needsHay
//
// Follows "CapChgEvent" (the load count); reads the trolley's lock from PlayerState.
// Only the object's scale moves: every pad keeps one look, so pads cost one draw.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class ZonePadCtrl : public Component {
  public:
    bool needsHay = false;
    bool needsTrolley = false;
    float amplitude = 0.04f;  // share of the size the pad grows at the top of a breath
    float breathsPerSecond = 0.8f;

    void Start() override;
    void Update() override;
    void DoCapChg(int nowNum_);
    bool CanUse() const;

  private:
    Vec3 _baseScale{1.f};
    int _load = 0;
    float _phase = 0.f;  // seconds into the breath
};
