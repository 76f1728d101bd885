/*
 * Forwards each call to the manager together with the handle itself, which the manager checks
 * before it touches a slot. Without a manager the call does nothing, and setters still return the
 * handle so chains go on.
 */
#include "platform/motion/Tween.h"

#include "platform/motion/TweenManager.h"

Tween& Tween::SetDelay(float seconds) {
    if (_manager) _manager->SetDelay(*this, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (_manager) _manager->SetEase(*this, ease);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> completion) {
    if (_manager) _manager->SetCompletion(*this, std::move(completion));
    return *this;
}

bool Tween::IsActive() const {
    return _manager && _manager->IsActive(*this);
}

void Tween::Kill() {
    if (_manager) _manager->Kill(*this);
}

void Tween::Complete(bool withCallbacks) {
    if (_manager) _manager->Complete(*this, withCallbacks);
}
