/*
 * Turns the wheel in small timed steps between the start and end events of a drive. The knob's
 * distance sets the step size, and while the knob is centred the timer stands still too.
 */
#include "car/OneWheelCtrl.h"

#include "car/JoyStickCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

void OneWheelCtrl::Start() {
    EventManager::AddEvent(MoveStartEvent, this, &OneWheelCtrl::DoRoll);
    EventManager::AddEvent(MoveEndEvent, this, &OneWheelCtrl::RollOver);
    // Read once here, so changing _rollY later has no effect.
    if (_rollY > 0.f) _chgR = -_chgR;
}

void OneWheelCtrl::DoRoll(JoyStickCtrl* joyCtrl_) {
    _isMove = true;
    if (!_joyCtrl) _joyCtrl = joyCtrl_;
}

void OneWheelCtrl::RollOver() {
    _isMove = false;
}

void OneWheelCtrl::Update() {
    if (!_isMove || !_joyCtrl) return;
    const float d = glm::length(_joyCtrl->GetMovePos());
    if (d == 0.f) return;
    _nowTime += scene().deltaTime();
    if (_nowTime < _rollTime) return;
    // Knob distance 150 at car speed 5 gives 150 * 0.012 * 5 = 9 degrees.
    rotatePos.x = d * _chgR * PlayerState::GetTrunkSpeed();
    // About the wheel's own axes.
    transform().SetLocalRotation(transform().localRotation() * math::Euler(rotatePos));
    _nowTime = 0.f;
}
