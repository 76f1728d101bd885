// A hay bale: the harvest a cut tuft throws. Every tuft owns one bale for good;
// the bale is reused each time its tuft is planted again.
//
//   hay->SetLevel(3);          // colour of level 3, sale value 1.4
//   hay->SetState(1);          // thrown (see the states below)
//   hay->DoStateChg(2.0f);     // lying, free to pick up, 2 s from now
//   hay->ResetInfo();          // back home inside its tuft, hidden, state 0
//
// States: 0 home, 1 thrown, 2 on the ground, 3 onto the car, 4 on the car,
// 5 into the trolley, 6 in the trolley, 7 to the sale point, 8 sold.
// Bales are many: the class has no per-frame hooks.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"

class BoxCollider;
class MeshRenderer;
class Transform;

class HayCtrl : public Component {
  public:
    BoxCollider* itCollider = nullptr;  // trigger at home and when carried, solid when free
    Transform* grassParent = nullptr;   // home inside the tuft
    MeshRenderer* render = nullptr;
    std::vector<MaterialRef> hayLevMaterList;  // entry 0 for level 1; not empty
    float saleMoney = 1.f;                     // coins the sale point pays

    int state() const { return _state; }
    void SetState(int state) { _state = state; }

    void SetTrigger(bool isTri_);
    void DoStateChg(float delay_);  // seconds
    void ChgStateDelay();
    void SetLevel(int grassLev_);
    void ResetInfo();

  private:
    int _state = 0;  // a fresh bale is at home
};
