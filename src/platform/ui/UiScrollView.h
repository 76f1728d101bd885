// A vertical scroll view: a viewport (its own UiRect) over a taller content.
//
//   scroll->SetContent(&mapItemParent, 13200.f);
//   scroll->SetVerticalNormalizedPosition(0.3f);   // 0 bottom .. 1 top (clamped)
//
// The content's local y is its rest y (the bottom shown) minus position ×
// range, with range = content height − viewport height (0 when the content
// fits). The rest y is taken from the content when it is set, as a height
// above the viewport's bottom edge, so it holds when the viewport grows or
// shrinks with the screen (KeepContentPlaced, from the canvas's layout).
//
// While it is active and enabled, a finger that went down inside the viewport
// scrolls it by its vertical drag (the mouse in the window, touches, and the
// automation's `touch` commands alike); the window's mouse wheel scrolls the
// view under the pointer through ScrollBy.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

struct Finger;

class Transform;

class UiScrollView : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    float verticalNormalizedPosition() const { return _position; }
    void SetVerticalNormalizedPosition(float position);

    void SetContent(Transform* content, float contentHeight);
    void SetContentHeight(float units);
    float contentHeight() const { return _contentHeight; }
    // The viewport height: the own UiRect's height unless set here.
    void SetViewportHeight(float units) { _viewportHeight = units; }
    float viewportHeight() const;
    float ScrollRange() const;  // reference units
    // Moves the content by a drag of `units` (positive: finger up, towards the bottom of it).
    void ScrollBy(float units);
    // Whether the screen point (bottom-left pixels) lies inside the viewport.
    bool ViewportContains(const Vec2& screenPx) const;
    // After the viewport's size changed: the content at its rest height and at the same
    // share (0..1) of the new range.
    void KeepContentPlaced() { ApplyToContent(); }

    static constexpr float kWheelStep = 160.f;  // reference units per wheel notch

  private:
    void ApplyToContent();
    void Drag(const Finger& finger);
    float ViewportBottom() const;  // local y of the viewport's bottom edge

    Transform* _content = nullptr;
    float _contentHeight = 0.f;    // reference units
    float _viewportHeight = -1.f;  // reference units; < 0: from the UiRect
    float _restAboveBottom = 0.f;  // content local y at position 0, from the viewport's bottom
    float _position = 0.f;
};
