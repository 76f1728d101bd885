// One wheel of the car: spins while the player drives, faster the further the
// knob is from the joystick's centre and the faster the car's base speed.
//
//   wheel->_rollY = 1.f;   // the wheels of one side spin the other way
//
// Spins from "MoveStartEvent" to "MoveEndEvent", also while an obstacle blocks
// the car; one step of at most every 0.01 s, never more than one a frame.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class JoyStickCtrl;

class OneWheelCtrl : public Component {
  public:
    Vec3 rotatePos{0.f};  // the Euler step in degrees; only x is set
    float _rollY = 0.f;   // scene-set; above 0 the wheel spins the other way

    void Start() override;
    void Update() override;
    bool isMove() const { return _isMove; }

  private:
    void DoRoll(JoyStickCtrl* joyCtrl_);
    void RollOver();

    float _rollTime = 0.01f;  // seconds between two spin steps
    JoyStickCtrl* _joyCtrl = nullptr;
    bool _isMove = false;
    float _nowTime = 0.f;  // seconds toward the next step
    float _chgR = 0.012f;  // degrees per step per knob unit per unit of car speed
};
