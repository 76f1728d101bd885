/*
 * Projects the target's world point through the scene's cameras into canvas units and puts the
 * object there each LateUpdate. Visibility is settled after the move, since the panel test reads
 * the object's rect at its new place. Images and labels are switched only when the result changes.
 */
#include "platform/ui/UiWorldAnchor.h"

#include <vector>

#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"

void UiWorldAnchor::LateUpdate() {
    if (!target) return;
    const GameObject* canvasObject = gameObject().parent();
    const CanvasScaler* canvas =
        canvasObject ? canvasObject->GetComponent<CanvasScaler>() : nullptr;
    if (!canvas) return;
    const Vec3 screen = scene().cameras().WorldToScreen(target->position() + offset);
    // Only depth counts here: a point in front of the camera but beyond a screen edge is still on
    // screen. Behind the camera the object keeps its last position.
    _onScreen = screen.z > 0.f;
    if (_onScreen) {
        const Vec2 at = canvas->ScreenToCanvas({screen.x, screen.y});
        transform().SetLocalPosition({at.x, at.y, 0.f});
    }
    const bool drawn = _onScreen && !MeetsAPanel();
    if (drawn != _drawn) ShowDrawing(drawn);
    _drawn = drawn;
}

// Without a panel set or a UiRect of its own the object meets nothing, so depth alone decides
// whether it is drawn.
bool UiWorldAnchor::MeetsAPanel() const {
    if (!keepClearOf) return false;
    const UiRect* own = gameObject().GetComponent<UiRect>();
    return own && keepClearOf->Meets(UiScreenBox::Of(*own), scene().frameCount());
}

void UiWorldAnchor::ShowDrawing(bool on) {
    // The drawing only: the object stays active, so its own components keep running.
    std::vector<UiImage*> images;
    std::vector<UiLabel*> labels;
    gameObject().GetComponentsInChildren(images, true);
    gameObject().GetComponentsInChildren(labels, true);
    for (UiImage* i : images) i->SetEnabled(on);
    for (UiLabel* l : labels) l->SetEnabled(on);
}
