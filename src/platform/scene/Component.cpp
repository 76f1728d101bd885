/*
 * Passes a component's requests on to its object and scene, naming the component as owner so that
 * its timed sequences and delayed calls can be found again. The object pointer is null until
 * GameObject::Attach sets it, so a component's constructor must not use these methods.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

Transform& Component::transform() const {
    return _gameObject->transform();
}
Scene& Component::scene() const {
    return _gameObject->scene();
}
Log& Component::log() const {
    return scene().log();
}
GameRandom& Component::random() const {
    return scene().random();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (_enabled == on) return;
    // Set ahead of the refresh, so isActiveAndEnabled() already gives the new answer there.
    _enabled = on;
    if (_gameObject) _gameObject->CountTreeChange();
    scene().RefreshEnabledState(*this);
}

uint64_t Component::StartCoroutine(Routine routine) {
    return scene().routines().Start(this, std::move(routine), scene().time(), scene().frameCount());
}

void Component::StopCoroutine(uint64_t id) {
    scene().routines().Stop(id);
}
void Component::StopAllCoroutines() {
    scene().routines().StopAllOf(this);
}

void Component::AddDelayedCall(std::string key, std::function<void()> call, float seconds) {
    // Stored as absolute scene time: 0.5 seconds asked for at time 12 falls due at 12.5.
    scene().delayed().Add(this, std::move(key), std::move(call), scene().time() + seconds);
}
bool Component::IsDelayedCallPending(const std::string& key) const {
    return scene().delayed().IsPending(this, key);
}
void Component::CancelDelayedCall(const std::string& key) {
    scene().delayed().Cancel(this, key);
}
void Component::CancelInvoke() {
    scene().delayed().CancelAll(this);
}
