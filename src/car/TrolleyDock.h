// What the car's load needs of the trolley line when it hands bales over in the
// trolley's loading zone. The farmyard's trolley implements both halves; the
// car knows only these, so the car folder never reaches up into the farmyard.
//
//   if (wait->WaitsAtLoadingPoint() && !load->GetIsHayFull()) {
//       load->AddSaleHay(bale);             // may fill the trolley ("TrolleyFullEvent")
//       Vec3 slot = load->GetTargetPos();   // where that bale lands, local to the bed
//   }
#pragma once

#include "platform/base/MathTypes.h"

class GameObject;

// The trolley's load bed.
class ITrolleyLoad {
  public:
    virtual ~ITrolleyLoad() = default;
    virtual bool GetIsHayFull() const = 0;
    virtual void AddSaleHay(GameObject* tra_) = 0;
    virtual Vec3 GetTargetPos() = 0;  // slot of the bale last added, local to the bed
};

// The train that carries the bed.
class ITrolleyWait {
  public:
    virtual ~ITrolleyWait() = default;
    virtual bool WaitsAtLoadingPoint() const = 0;
};
