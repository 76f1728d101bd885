/*
 * Runs a button's bound operation when it may be pressed, and tests screen points against its
 * UiRect.
 */
#include "platform/ui/UiButton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"

bool UiButton::Click() {
    if (!_interactable || !isActiveAndEnabled()) return false;
    if (_operation) {
        // The operation may rebind this button: run a copy.
        const std::function<void()> operation = _operation;
        scene().SafeCall(*this, "Click", operation);
    }
    // Reached without a bound operation too: such a press still counts.
    scene().NotifyClick();
    return true;
}

bool UiButton::HitTest(const Vec2& screenPx) const {
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    // An object without a UiRect cannot be hit.
    return rect && rect->ScreenToLocal(screenPx).has_value();
}
