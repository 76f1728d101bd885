// The floating on-screen joystick: shown under the finger that starts a drive,
// its knob follows the drag and stops at the rim, hidden at any finger-up.
//
//   joy->OnFingerDown(finger);       // MoveCtrl places it when a drive begins
//   Vec3 knob = joy->GetMovePos();   // (x, y, 0), length at most `radius`
//
// The object sits under a full-screen UI rectangle; the knob `joy` is its child
// and the knob's local position is the joystick's output. While the object is
// inactive it hears no touches, so the knob keeps its last place until the next
// placement. It hides itself when the scene starts.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;
struct Finger;

class JoyStickCtrl : public Component {
  public:
    GameObject* bg = nullptr;   // the ring graphic; only shown and hidden with the object
    GameObject* joy = nullptr;  // the knob
    float radius = 150.f;       // largest knob distance, parent-rect units
    Vec2 delta{0.f};            // drag since the placement, reference units, unclamped

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerDown(const Finger& finger);
    void OnFingerSet(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    Vec3 GetMovePos() const;
    // The knob put at `knob` (parent-rect units) without a finger: the keys steer.
    void SetKnob(Vec2 knob);

  private:
    Vec2 ScreenToParentLocal(const Vec2& screenPx) const;
};
