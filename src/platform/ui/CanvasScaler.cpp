/*
 * Converts between screen pixels and canvas units with one scale factor, worked out afresh from
 * the current screen size on each call. Since no factor is stored, a new screen size takes effect
 * at once in the conversions, while anchored positions are stored and need Relayout.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"

float CanvasScaler::ScaleFactorFor(const Vec2& screenPx, const Vec2& reference, float match) {
    return ScaleFactorFor(screenPx, reference, ScreenMatchMode::MatchWidthOrHeight, match);
}

float CanvasScaler::ScaleFactorFor(const Vec2& screenPx, const Vec2& reference,
                                   ScreenMatchMode mode, float match) {
    // A missing size gives factor 1, which keeps zero out of the logarithms here and the divisions
    // in CanvasSize and ScreenToCanvas.
    if (screenPx.x <= 0.f || screenPx.y <= 0.f || reference.x <= 0.f || reference.y <= 0.f)
        return 1.f;
    if (mode == ScreenMatchMode::Expand)
        return std::min(screenPx.x / reference.x, screenPx.y / reference.y);
    // Blending in log space keeps a screen twice as wide and half as tall at factor 1 for match
    // 0.5.
    const float logW = std::log2(screenPx.x / reference.x);
    const float logH = std::log2(screenPx.y / reference.y);
    // Ratios 4 and 1 with match 0.5 give 2 + (0 - 2) * 0.5 = 1, so the factor is 2, where a plain
    // average would give 2.5.
    return std::exp2(logW + (logH - logW) * match);
}

Vec2 CanvasScaler::ScreenSize() const {
    return scene().cameras().screenSize();
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(ScreenSize(), _reference, _mode, _match);
}

Vec2 CanvasScaler::CanvasSize() const {
    return ScreenSize() / ScaleFactor();
}

Vec2 CanvasScaler::ScreenToCanvas(const Vec2& screenPx) const {
    // With factor 0.5 on a 540×960 screen, pixel (0, 0) becomes (-540, -960). CanvasToScreen
    // undoes this in reverse order.
    return (screenPx - ScreenSize() * 0.5f) / ScaleFactor();
}

Vec2 CanvasScaler::CanvasToScreen(const Vec2& canvas) const {
    return canvas * ScaleFactor() + ScreenSize() * 0.5f;
}

void CanvasScaler::Relayout() {
    // Sizes follow the parents by themselves; only the anchored places are stored.
    std::vector<UiRect*> rects;
    gameObject().GetComponentsInChildren(rects, /*includeInactive=*/true);
    // The order of the rects does not matter: ApplyAnchor uses the parent's size and pivot, not
    // its position.
    for (UiRect* r : rects) r->ApplyAnchor();
    std::vector<UiScrollView*> scrolls;
    gameObject().GetComponentsInChildren(scrolls, /*includeInactive=*/true);
    for (UiScrollView* s : scrolls) s->KeepContentPlaced();
}

void CanvasScaler::RelayoutAll(const Scene& scene) {
    for (GameObject* root : scene.roots())
        if (auto* canvas = root->GetComponent<CanvasScaler>()) canvas->Relayout();
}
