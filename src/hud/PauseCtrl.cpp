/*
 * Joins two independent reasons to pause into one state and acts only when that state flips.
 * Resume() in the background therefore clears the player's reason but leaves the game paused.
 */
#include "hud/PauseCtrl.h"

#include "core/GameEvents.h"
#include "platform/input/KeyInput.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void PauseCtrl::SetBackground(bool background) {
    // Read before the flag changes; Apply() compares it with the new state to spot a flip.
    const bool was = paused();
    _background = background;
    Apply(was);
}

void PauseCtrl::PauseByPlayer() {
    const bool was = paused();
    _byPlayer = true;
    Apply(was);
}

void PauseCtrl::Resume() {
    const bool was = paused();
    _byPlayer = false;
    Apply(was);
}

bool PauseCtrl::shown() const {
    return gameObject().activeSelf();
}

void PauseCtrl::Apply(bool wasPaused) {
    const bool now = paused();
    if (now == wasPaused) return;
    Scene& s = scene();
    if (now) {
        s.keys().ReleaseAll();
        s.touch().ReleaseAll();
    }
    s.SetPaused(now);
    gameObject().SetActive(now);
    EventManager::DispatchEvent(PauseChgEvent, now);
}
