// The rectangle of a UI object: its size and pivot; its Transform places the
// pivot in the parent's local space (canvas units below a CanvasScaler).
//
//   auto* rect = knob->AddComponent<UiRect>();
//   rect->SetSize({120, 120});
//   rect->SetAnchoredPosition({0.5f, 0.f}, {0, 200});   // 200 above the parent's bottom centre
//   viewport->SetStretch({0.f, 0.08f}, {1.f, 1.f});      // all of the parent above its bottom 8 %
//   if (auto local = joystickArea->ScreenToLocal(finger.startScreenPosition)) ...
//
// Local points are relative to the pivot, in the object's own units (x right,
// y up). A rect that fills its parent takes the parent's size (the canvas
// object's size is the whole screen); keep its Transform at the parent's pivot.
// An anchored rect (SetAnchoredPosition, SetStretch) keeps its anchor: the
// canvas places it again when the screen size changes (CanvasScaler::Relayout),
// so a rect anchored to a corner of a full-screen parent stays in that corner.
// Moving its Transform by hand holds only until that next layout.
#pragma once

#include <array>
#include <optional>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class CanvasScaler;

class UiRect : public Component {
  public:
    Vec2 size() const;  // reference units
    void SetSize(const Vec2& size) { _size = size; }
    const Vec2& pivot() const { return _pivot; }
    void SetPivot(const Vec2& pivot) { _pivot = pivot; }
    void SetFillParent(bool fill) { _fillParent = fill; }
    bool fillParent() const { return _fillParent; }

    // Puts the pivot at `anchor` (0..1 of the parent rect) plus `offset` units,
    // now and at every layout after.
    void SetAnchoredPosition(const Vec2& anchor, const Vec2& offset);
    // Spans the part of the parent between the two anchors (0..1 of it) at every
    // layout: its size follows the parent's, its pivot sits at its share of the span.
    void SetStretch(const Vec2& anchorMin, const Vec2& anchorMax);
    bool anchored() const { return _anchored; }
    // Places an anchored rect for its parent's current size; nothing for the others.
    void ApplyAnchor();

    Vec2 LocalMin() const { return -_pivot * size(); }  // corners, local to the pivot
    Vec2 LocalMax() const { return (Vec2(1.f) - _pivot) * size(); }
    bool ContainsLocal(const Vec2& local) const;
    // Corners in canvas space (bottom-left, top-left, top-right, bottom-right) for drawing.
    std::array<Vec2, 4> CanvasCorners() const;
    // The same for a caller that already looked up canvas() (the lookup walks up the tree).
    std::array<Vec2, 4> CanvasCorners(const CanvasScaler* canvas) const;

    // Any screen point (bottom-left pixels) as a local point of this rect.
    Vec2 ScreenToLocalPoint(const Vec2& screenPx) const;
    // The local point when the screen point falls inside the rect.
    std::optional<Vec2> ScreenToLocal(const Vec2& screenPx) const;
    Vec2 WorldToLocal(const Vec3& world) const;

    // The canvas above this object (nullptr when there is none: pixels are units).
    CanvasScaler* canvas() const;

  private:
    Vec2 ParentSize() const;
    Vec2 ParentPivot() const;

    Vec2 _size{100.f, 100.f};  // reference units
    Vec2 _pivot{0.5f, 0.5f};
    bool _fillParent = false;
    bool _anchored = false;
    Vec2 _anchor{0.5f, 0.5f};  // 0..1 of the parent
    Vec2 _anchorOffset{0.f};   // reference units
    bool _stretched = false;
    Vec2 _stretchMin{0.f}, _stretchMax{1.f};  // 0..1 of the parent
};
