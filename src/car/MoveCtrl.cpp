#include "car/MoveCtrl.h"

#include "car/JoyStickCtrl.h"
#include "car/KeySteer.h"
#include "core/GameEvents.h"
#include "core/GameSettings.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "platform/input/TouchInput.h"
#include "platform/motion/TweenManager.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void MoveCtrl::Start() {
    EventManager::AddEvent(MoveStateEvent, this, &MoveCtrl::ChgMoveState);
    EventManager::AddEvent(BuildingTouchMoveEvent, this, &MoveCtrl::BuildingTouchMove);
}

void MoveCtrl::OnEnable() {
    scene().touch().ListenFingers(this);
}

void MoveCtrl::OnDisable() {
    scene().touch().RemoveListeners(this);
}

void MoveCtrl::ChgMoveState(bool isMove_) {
    _isMove = isMove_;
}

void MoveCtrl::SetSmokeSpeed(float speed) {
    if (smokeClip) smokeClip->SetSimulationSpeed(speed);
}

void MoveCtrl::OnFingerDown(const Finger& finger) {
    if (!isMove()) {
        _fingerWaits = true;
        return;
    }
    BeginDrive(finger);
}

void MoveCtrl::BeginDrive(const Finger& finger) {
    EventManager::DispatchEvent(MoveStartEvent, joyStick);
    SetSmokeSpeed(2.f);
    _delta = Vec2(0.f);
    _driving = true;
    _fingerWaits = false;
    _keyDriving = false;  // the finger takes over; its own up event ends the drive
    if (joyStick) joyStick->OnFingerDown(finger);
}

void MoveCtrl::OnFingerSet(const Finger& finger) {
    // A drive that a hold interrupts goes on when the hold ends, with the same drag.
    if (!isMove()) return;
    if (_fingerWaits && !_driving) {
        // A new touch where the finger is now, as if it had just gone down there.
        Finger here = finger;
        here.startScreenPosition = here.lastScreenPosition = here.screenPosition;
        BeginDrive(here);
        return;
    }
    // A finger left on the screen after another went up steers nothing: that
    // finger-up hid the joystick and stopped the car.
    if (!_driving) return;
    const auto fingers = scene().touch().Fingers();
    if (fingers.empty()) return;
    _delta += TouchInput::ScaledDeltaOf(fingers);
    _movePos = {_delta.x, 0.f, _delta.y};
}

void MoveCtrl::OnFingerUp(const Finger&) {
    _fingerWaits = false;
    EndDrive();
    _driving = false;
}

void MoveCtrl::EndDrive() {
    EventManager::DispatchEvent(MoveEndEvent);
    SetSmokeSpeed(1.f);
    _movePos.x = 0.f;
    _movePos.z = 0.f;
}

void MoveCtrl::SteerByKeys(Vec2 dir) {
    if (_driving) return;  // a finger steers
    if (!isMove() || dir == Vec2(0.f)) {
        if (_keyDriving) EndDrive();
        _keyDriving = false;
        return;
    }
    if (!_keyDriving) {
        EventManager::DispatchEvent(MoveStartEvent, joyStick);
        SetSmokeSpeed(2.f);
    }
    _keyDriving = true;
    const Vec2 knob = dir * (joyStick ? joyStick->radius : 1.f);
    if (joyStick) joyStick->SetKnob(knob);
    _movePos = {knob.x, 0.f, knob.y};
}

void MoveCtrl::Update() {
    SteerByKeys(KeySteer::Direction(scene().keys()));
    if (_movePos != Vec3(0.f) && isMove()) DriveStep();
    DecayResistance();
}

void MoveCtrl::DriveStep() {
    if (!model || !joyStick) return;
    const Vec3 knob = joyStick->GetMovePos();
    // Knob right is world +X, knob up world +Z, whatever the camera does.
    const Vec3 dir{knob.x, 0.f, knob.y};
    if (glm::dot(dir, dir) > 0.f) {
        const Quat target = math::LookRotation(dir);
        // A fixed share per frame, not scaled by the frame time.
        const Quat now = model->transform().localRotation();
        model->transform().SetLocalRotation(glm::slerp(now, target, _rotateTime));
    }
    const Vec3 step = model->transform().forward() * GetNowSpeed() * scene().deltaTime();
    if (character) character->Move(step);
}

void MoveCtrl::DecayResistance() {
    if (_grassResistance <= 0.f) return;
    _grassPowClearTime += scene().deltaTime();
    if (_grassPowClearTime >= _grassPowClearNeedTime) {
        _grassResistance = 0.f;
        _grassPowClearTime = 0.f;
    }
}

float MoveCtrl::SpeedFactor(float resistance, float power) {
    if (resistance <= power) return 1.f;
    if (power <= 0.f) return kMinSpeedFactor;
    const float f = 1.f - 1.5f * (resistance - power) / power;
    return f <= 0.f ? kMinSpeedFactor : f;
}

float MoveCtrl::GetNowSpeed() const {
    const float power = static_cast<float>(PlayerState::GetNowPower());
    return PlayerState::GetTrunkSpeed() * SpeedFactor(_grassResistance, power);
}

void MoveCtrl::EnterGrass(int grassLev_) {
    const float h = static_cast<float>(LevelData::grassHardness().at(grassLev_ - 1));
    _grassResistance = std::max(_grassResistance, h);
    // Softer grass does not prolong the slow-down of the hardest recent contact.
    if (h == _grassResistance) _grassPowClearTime = 0.f;
}

void MoveCtrl::LateUpdate() {
    if (!needVibrate) return;
    if (GameSettings::HapticsOn()) scene().haptics().SelectionTick();
    needVibrate = false;
}

void MoveCtrl::BuildingTouchMove(Vec3 targetPos_) {
    _isMove = false;
    TweenManager& tweens = scene().tweens();
    tweens.Move(transform(), targetPos_, kParkSeconds);
    if (model) tweens.LocalRotate(model->transform(), Vec3(0.f, 90.f, 0.f), kParkSeconds);
    EventManager::DispatchEvent(CameraChgEvent, false);
}
