// The rectangle of a UI object: its size and pivot; its Transform places the
// pivot in the parent's local space (canvas units below a CanvasScaler).
//
//   auto* rect = knob->AddComponent<UiRect>();
//   rect->SetSize({120, 120});
//   rect->SetAnchoredPosition({0.5f, 0.f}, {0, 200});   // 200 above the parent's bottom centre
//   if (auto local = joystickArea->ScreenToLocal(finger.startScreenPosition)) ...
//
// Local points are relative to the pivot, in the object's own units (x right,
// y up). A rect that fills its parent takes the parent's size (the canvas
// object's size is the whole screen); keep its Transform at the parent's pivot.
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

    // Puts the pivot at `anchor` (0..1 of the parent rect) plus `offset` units.
    void SetAnchoredPosition(const Vec2& anchor, const Vec2& offset);

    Vec2 LocalMin() const { return -_pivot * size(); }  // corners, local to the pivot
    Vec2 LocalMax() const { return (Vec2(1.f) - _pivot) * size(); }
    bool ContainsLocal(const Vec2& local) const;
    // Corners in canvas space (bottom-left, top-left, top-right, bottom-right) for drawing.
    std::array<Vec2, 4> CanvasCorners() const;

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
};
