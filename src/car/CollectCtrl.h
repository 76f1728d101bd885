// The car's pickup: on its trigger sphere, takes every ready bale lying free
// in reach while the load is not full; the bale jumps onto the load bed into
// the next slot of the stacking layout.
//
//   collect->targetCube = loadBed; collect->touchCtrl = touch;
//
// The test runs on enter and on every physics step while a bale stays inside,
// so a bale that becomes ready in reach, or waits there while the load is
// full, is taken as soon as it may be.
#pragma once

#include "level/HayStackLayout.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class BuildingTouchCtrl;
class GameObject;

class CollectCtrl : public Component {
  public:
    static constexpr float kJumpHeight = 5.f;        // world units
    static constexpr float kBaseJumpSeconds = 0.5f;  // the bottom layer
    static constexpr float kTurnSeconds = 0.3f;

    GameObject* targetCube = nullptr;  // the load bed, parent of the bales on the car
    BuildingTouchCtrl* touchCtrl = nullptr;
    HayStackLayout layout;  // _traW, _startZ, _oneFloorNum

    void OnTriggerEnter(Collider& other) override { TryCollect(other); }
    void OnTriggerStay(Collider& other) override { TryCollect(other); }

    Vec3 GetTargetPos();
    void DoCollect(GameObject* tra_);

  private:
    void TryCollect(Collider& other);

    int _traIndex = 0;  // index of the slot computed last
};
