/*
 * Turns a finger's drag into a knob position that is read back through GetMovePos. MoveCtrl calls
 * OnFingerDown, which places and activates the object; being enabled subscribes it to touches,
 * OnFingerSet then sums the drag, and OnFingerUp deactivates it, which unsubscribes it.
 */
#include "car/JoyStickCtrl.h"

#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"

void JoyStickCtrl::Start() {
    // Hidden until the first drive begins.
    gameObject().SetActive(false);
}

void JoyStickCtrl::OnEnable() {
    scene().touch().ListenFingers(this);
}

void JoyStickCtrl::OnDisable() {
    scene().touch().RemoveListeners(this);
}

Vec2 JoyStickCtrl::ScreenToParentLocal(const Vec2& screenPx) const {
    GameObject* area = gameObject().parent();
    // Without a parent rectangle the screen pixels are used as they are.
    UiRect* rect = area ? area->GetComponent<UiRect>() : nullptr;
    return rect ? rect->ScreenToLocalPoint(screenPx) : screenPx;
}

void JoyStickCtrl::OnFingerDown(const Finger& finger) {
    const Vec2 local = ScreenToParentLocal(finger.startScreenPosition);
    transform().SetLocalPosition({local.x, local.y, 0.f});
    if (joy) joy->transform().SetLocalPosition(Vec3(0.f));
    // The sum must restart with the knob, or the first move would add to the previous drag.
    delta = Vec2(0.f);
    gameObject().SetActive(true);
}

void JoyStickCtrl::OnFingerSet(const Finger&) {
    const auto fingers = scene().touch().Fingers();
    if (fingers.empty()) return;
    delta += TouchInput::ScaledDeltaOf(fingers);
    // The drag itself is never clamped: after a long drag the knob stays on the
    // rim until the finger comes back inside the radius.
    Vec2 knob = delta;
    const float length = glm::length(delta);
    // With a radius of 150, a drag of (300, 400) has length 500 and puts the knob at (90, 120).
    if (length > radius) knob = delta / length * radius;
    if (joy) joy->transform().SetLocalPosition({knob.x, knob.y, 0.f});
}

void JoyStickCtrl::OnFingerUp(const Finger&) {
    gameObject().SetActive(false);
}

Vec3 JoyStickCtrl::GetMovePos() const {
    return joy ? joy->transform().localPosition() : Vec3(0.f);
}

void JoyStickCtrl::SetKnob(Vec2 knob) {
    if (joy) joy->transform().SetLocalPosition({knob.x, knob.y, 0.f});
}
