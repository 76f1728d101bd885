#include "platform/ui/UiWorldAnchor.h"

#include <vector>

#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

void UiWorldAnchor::LateUpdate() {
    if (!target) return;
    const GameObject* canvasObject = gameObject().parent();
    const CanvasScaler* canvas =
        canvasObject ? canvasObject->GetComponent<CanvasScaler>() : nullptr;
    if (!canvas) return;
    const Vec3 screen = scene().cameras().WorldToScreen(target->position() + offset);
    const bool inFront = screen.z > 0.f;
    if (inFront != _onScreen) ShowDrawing(inFront);
    _onScreen = inFront;
    if (!inFront) return;
    const Vec2 at = canvas->ScreenToCanvas({screen.x, screen.y});
    transform().SetLocalPosition({at.x, at.y, 0.f});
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
