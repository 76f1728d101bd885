// Driving the harvester car: one finger steers through the floating joystick,
// the visible body turns smoothly toward the knob's direction and the car
// drives along the body's forward axis through the character controller.
//
//   move->joyStick = joy; move->model = body; move->character = controller;
//   EventManager::DispatchEvent(MoveStateEvent, true);   // the car may be driven
//   Vec3 drag = move->GetMovePos();    // (drag x, 0, drag y), read by the saws
//   move->EnterGrass(3);               // a saw touched grass of level 3
//
// The root carries the controller and is never rotated; `model` is the heading.
// Hard grass (harder than the car's power) slows the car for 0.5 s after the
// last contact with grass at least as hard. Saw contacts ask for a haptic tick
// through `needVibrate`; at most one tick is played per frame.
//
// The car drives only while "MoveStateEvent" last said true and none of its
// `holds` (open views, the loading screen, a held interstitial) is on. A drive
// that a hold interrupts goes on with its drag once the hold ends; a finger
// that went down while driving was off and is still on the screen when driving
// resumes becomes a new touch there (the joystick appears under it).
// Keys, the d-pad and the stick (KeySteer) drive the same way while no finger
// does: they set the knob at the rim in their direction, and the drive starts
// and ends with the same events as a finger's.
#pragma once

#include "car/MoveHolds.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class CharacterController;
class GameObject;
class JoyStickCtrl;
class ParticleBurst;
struct Finger;

class MoveCtrl : public Component {
  public:
    static constexpr float kMinSpeedFactor = 0.1f;  // the crawl on grass far too hard
    static constexpr float kParkSeconds = 0.8f;

    GameObject* dirPoint = nullptr;  // scene-set, not used by the driving
    GameObject* model = nullptr;     // the visible body; its local rotation is the heading
    JoyStickCtrl* joyStick = nullptr;
    CharacterController* character = nullptr;
    ParticleBurst* smokeClip = nullptr;
    bool needVibrate = false;  // set by the saws, consumed once a frame
    MoveHolds holds;           // scene-set: what keeps the car still while it is on

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    Vec3 GetMovePos() const { return _movePos; }
    float GetNowSpeed() const;  // world units per second
    void EnterGrass(int grassLev_);
    void ChgRotateTime(float time_) { _rotateTime = time_; }
    float GetRotateTime() const { return _rotateTime; }
    // May the car be driven now: allowed by "MoveStateEvent" and held by nothing.
    bool isMove() const { return _isMove && !holds.Any(); }
    float grassResistance() const { return _grassResistance; }

    void OnFingerDown(const Finger& finger);
    void OnFingerSet(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    // Share of the base speed left on grass of hardness `resistance` for a car of
    // power `power`: 1 up to the power, then linearly less, floored at 0.1 once
    // it would reach 0 (a power of 0 gives the floor too).
    static float SpeedFactor(float resistance, float power);

  private:
    void ChgMoveState(bool isMove_);
    void BuildingTouchMove(Vec3 targetPos_);
    void DriveStep();
    void BeginDrive(const Finger& finger);
    void DecayResistance();
    void SetSmokeSpeed(float speed);
    void EndDrive();
    void SteerByKeys(Vec2 dir);

    Vec2 _delta{0.f};    // drag since the last finger-down, reference units, unclamped
    Vec3 _movePos{0.f};  // the drag on the ground: (_delta.x, 0, _delta.y)
    bool _isMove = false;
    bool _driving = false;      // a drive began and no finger went up since
    bool _fingerWaits = false;  // a finger is on the screen that went down while driving was off
    bool _keyDriving = false;   // the keys are driving (no finger is)
    float _rotateTime = 0.15f;  // share of the remaining turn taken each frame
    float _grassResistance = 0.f;
    float _grassPowClearNeedTime = 0.5f;  // seconds
    float _grassPowClearTime = 0.f;       // seconds
};
