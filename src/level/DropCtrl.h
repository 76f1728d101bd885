// Buff pickups on the map: now and then one of four spinning pickups shows up
// where the car has just cut grass, stays ten seconds and goes. The next can
// come only after the configured wait ("dropBuffDelayTime", 30 s without a
// configuration) and never in audit mode. Buying any buff removes the pickup
// and restarts the wait. A pickup's ten seconds stand still while a rewarded
// video or a held interstitial covers the game, so an offer whose video the
// player took stays until the video's result.
//
//   drop->dropObjList = {saw, cap, radius, power};   // each with a DropBuffCtrl
//
// States: 0 waiting, 1 ready (the next cut shows a pickup), 2 showing.
#pragma once

#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;

class DropCtrl : public Component {
  public:
    std::vector<GameObject*> dropObjList;  // the four pickups, children of this object

    void Start() override;
    void Update() override;

    void DoGetJson();
    void ShowDrop(Vec3 showPos_);
    void BuffShowOver(int type_);

    int state() const { return _state; }
    int waitTime() const { return _waitTime; }
    int nowShowType() const { return _nowShowType; }

  private:
    int _waitTime = 30;    // seconds from the end of one pickup to the next
    int _liveTime = 10;    // seconds a pickup stays
    float _nowTime = 0.f;  // seconds since the last change of _state
    int _nowShowType = 0;
    int _state = 0;
};
