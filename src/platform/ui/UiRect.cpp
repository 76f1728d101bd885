/*
 * Works out the size and place of a UI rectangle from its parents and maps points between screen,
 * canvas and local space. Sizes are computed on demand up the parent chain, whereas an anchored
 * place is written into the transform and stays until ApplyAnchor runs again. Hit tests go from
 * screen pixels through the canvas and world space to local coordinates.
 */
#include "platform/ui/UiRect.h"

#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"

CanvasScaler* UiRect::canvas() const {
    // The search starts at this object itself, and the nearest canvas wins.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<CanvasScaler>()) return c;
    return nullptr;
}

Vec2 UiRect::ParentSize() const {
    GameObject* p = gameObject().parent();
    // Just the direct parent is asked; if it has no UiRect, the whole canvas counts as the parent,
    // or the screen when there is no canvas.
    if (p)
        if (auto* r = p->GetComponent<UiRect>()) return r->size();
    if (auto* c = canvas()) return c->CanvasSize();
    return scene().cameras().screenSize();
}

Vec2 UiRect::ParentPivot() const {
    GameObject* p = gameObject().parent();
    if (p)
        if (auto* r = p->GetComponent<UiRect>()) return r->pivot();
    return Vec2(0.5f);  // the canvas is centred on its origin
}

Vec2 UiRect::size() const {
    // The order decides: a canvas on the same object comes before stretching, and stretching
    // before `_fillParent` and the fixed size.
    if (auto* own = gameObject().GetComponent<CanvasScaler>()) return own->CanvasSize();
    if (_stretched) return (_stretchMax - _stretchMin) * ParentSize();
    return _fillParent ? ParentSize() : _size;
}

void UiRect::SetAnchoredPosition(const Vec2& anchor, const Vec2& offset) {
    _anchored = true;
    _anchor = anchor;
    _anchorOffset = offset;
    ApplyAnchor();
}

void UiRect::SetStretch(const Vec2& anchorMin, const Vec2& anchorMax) {
    _stretched = true;
    _stretchMin = anchorMin;
    _stretchMax = anchorMax;
    // The anchor goes where the pivot falls in the stretched area: from (0, 0) to (1, 0.5) with
    // pivot (0.5, 0.5) it is (0.5, 0.25). The pivot is read now, so a later change of it does not
    // move this anchor.
    SetAnchoredPosition(anchorMin + _pivot * (anchorMax - anchorMin), Vec2(0.f));
}

void UiRect::ApplyAnchor() {
    if (!_anchored) return;
    // In a 1080×1920 parent with pivot 0.5, anchor (1, 1) and offset (-100, -50) give (540 - 100,
    // 960 - 50) = (440, 910).
    const Vec2 local = (_anchor - ParentPivot()) * ParentSize() + _anchorOffset;
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({local.x, local.y, z});
}

bool UiRect::ContainsLocal(const Vec2& local) const {
    const Vec2 lo = LocalMin(), hi = LocalMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

std::array<Vec2, 4> UiRect::CanvasCorners() const {
    return CanvasCorners(canvas());
}

std::array<Vec2, 4> UiRect::CanvasCorners(const CanvasScaler* c) const {
    const Vec2 lo = LocalMin(), hi = LocalMax();
    // One product for the four corners, from the kept world matrices: the HUD
    // asks for rects of many panels every frame.
    const Mat4& world = transform().WorldMatrix();
    // Undoing the canvas's own world matrix leaves canvas units; without a canvas the corners stay
    // in world space.
    const Mat4 toCanvasSpace = c ? glm::inverse(c->transform().WorldMatrix()) * world : world;
    auto toCanvas = [&](float x, float y) {
        const Vec4 inCanvas = toCanvasSpace * Vec4(x, y, 0.f, 1.f);
        return Vec2(inCanvas.x, inCanvas.y);
    };
    return {toCanvas(lo.x, lo.y), toCanvas(lo.x, hi.y), toCanvas(hi.x, hi.y), toCanvas(hi.x, lo.y)};
}

Vec2 UiRect::WorldToLocal(const Vec3& world) const {
    const Vec3 local = transform().InverseTransformPoint(world);
    return {local.x, local.y};
}

Vec2 UiRect::ScreenToLocalPoint(const Vec2& screenPx) const {
    const CanvasScaler* c = canvas();
    // Without a canvas one pixel counts as one world unit, measured from the screen centre.
    if (!c) return WorldToLocal(Vec3(screenPx - scene().cameras().screenSize() * 0.5f, 0.f));
    const Vec2 inCanvas = c->ScreenToCanvas(screenPx);
    return WorldToLocal(c->transform().TransformPoint({inCanvas.x, inCanvas.y, 0.f}));
}

std::optional<Vec2> UiRect::ScreenToLocal(const Vec2& screenPx) const {
    const Vec2 local = ScreenToLocalPoint(screenPx);
    // Points exactly on an edge count as inside.
    if (!ContainsLocal(local)) return std::nullopt;
    return local;
}
