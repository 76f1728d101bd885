/*
 * Reduces rects to upright screen boxes and tests a box against those of the active panels, which
 * the first Meets call of a frame collects for the later ones.
 */
#include "platform/ui/UiPanelSet.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiRect.h"

UiScreenBox UiScreenBox::Of(const UiRect& rect) {
    UiScreenBox box;
    const CanvasScaler* canvas = rect.canvas();
    for (const Vec2& c : rect.CanvasCorners(canvas)) {
        const Vec2 px = canvas ? canvas->CanvasToScreen(c) : c;
        // The box starts inside out (1e9 and -1e9), so the first corner sets both ends.
        box.lo = glm::min(box.lo, px);
        box.hi = glm::max(box.hi, px);
    }
    return box;
}

bool UiPanelSet::Meets(const UiScreenBox& box, uint64_t frame) const {
    // `_taken` is needed because `_takenAt` starts at 0, which may be a real frame number.
    if (!_taken || _takenAt != frame) {
        TakeBoxes();
        _takenAt = frame;
        _taken = true;
    }
    for (const UiScreenBox& panel : _shown)
        if (box.Meets(panel)) return true;
    return false;
}

void UiPanelSet::TakeBoxes() const {
    _shown.clear();
    for (const UiRect* panel : _panels)
        if (panel && panel->gameObject().activeInHierarchy())
            _shown.push_back(UiScreenBox::Of(*panel));
}
