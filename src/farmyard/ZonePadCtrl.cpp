/*
 * Scales the pad in a cosine wave while CanUse holds and rests it at its starting size otherwise.
 * Each frame is computed from _baseScale, so the size never drifts.
 */
#include "farmyard/ZonePadCtrl.h"

#include <cmath>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void ZonePadCtrl::Start() {
    _baseScale = transform().localScale();
    EventManager::AddEvent(CapChgEvent, this, &ZonePadCtrl::DoCapChg);
}

void ZonePadCtrl::DoCapChg(int nowNum_) {
    _load = nowNum_;
}

bool ZonePadCtrl::CanUse() const {
    if (needsHay && _load <= 0) return false;
    return !needsTrolley || PlayerState::GetTrollyState();
}

void ZonePadCtrl::Update() {
    if (!CanUse()) {
        // Restarting at 0 makes the next breath begin at the base size, without a jump.
        _phase = 0.f;
        transform().SetLocalScale(_baseScale);
        return;
    }
    _phase += scene().deltaTime();
    // At 0.8 breaths a second a breath lasts 1.25 s: after 0.625 s breath is 1 and k is 1.04.
    const float breath = 0.5f - 0.5f * std::cos(6.2831853f * breathsPerSecond * _phase);
    const float k = 1.f + amplitude * breath;
    transform().SetLocalScale({_baseScale.x * k, _baseScale.y, _baseScale.z * k});
}
