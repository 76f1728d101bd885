// A vertical scroll view: a viewport (its own UiRect) over a taller content.
//
//   scroll->SetContent(&mapItemParent, 13200.f);
//   scroll->SetVerticalNormalizedPosition(0.3f);   // 0 bottom .. 1 top (clamped)
//
// The content's local y is its rest y (the bottom shown) minus position ×
// range, with range = content height − viewport height (0 when the content
// fits). The rest y is taken from the content when it is set.
#pragma once

#include "platform/scene/Component.h"

class Transform;

class UiScrollView : public Component {
  public:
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

  private:
    void ApplyToContent();

    Transform* _content = nullptr;
    float _contentHeight = 0.f;    // reference units
    float _viewportHeight = -1.f;  // reference units; < 0: from the UiRect
    float _restY = 0.f;            // content local y at position 0
    float _position = 0.f;
};
