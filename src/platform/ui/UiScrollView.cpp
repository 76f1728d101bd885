/*
 * Turns a scroll position from 0 to 1 into the local y of the content. Finger drags and direct
 * calls both end in SetVerticalNormalizedPosition, which clamps the position and lets
 * ApplyToContent place the content. SetContent must come first, because it records the rest height
 * from which every later placement is worked out.
 */
#include "platform/ui/UiScrollView.h"

#include <algorithm>

#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRect.h"

void UiScrollView::OnEnable() {
    scene().touch().OnFingerSet(this, [this](const Finger& f) { Drag(f); });
}

void UiScrollView::OnDisable() {
    scene().touch().RemoveListeners(this);
}

bool UiScrollView::ViewportContains(const Vec2& screenPx) const {
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    return rect && rect->ScreenToLocal(screenPx).has_value();
}

void UiScrollView::Drag(const Finger& finger) {
    // Only a finger that went down on the view drags it; its first frame has no delta.
    if (!ViewportContains(finger.startScreenPosition)) return;
    ScrollBy(finger.ScaledDelta().y);
}

void UiScrollView::SetVerticalNormalizedPosition(float position) {
    _position = std::clamp(position, 0.f, 1.f);
    ApplyToContent();
}

// The inverse of ApplyToContent, so setting the content does not move it. With the viewport's
// bottom at -400, a range of 1200 and position 0.25, a content at y -700 gives a rest height of
// -700 + 300 + 400 = 0.
void UiScrollView::SetContent(Transform* content, float contentHeight) {
    _content = content;
    _contentHeight = contentHeight;
    if (_content)
        _restAboveBottom =
            _content->localPosition().y + _position * ScrollRange() - ViewportBottom();
}

float UiScrollView::ViewportBottom() const {
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    return rect ? rect->LocalMin().y : 0.f;
}

void UiScrollView::SetContentHeight(float units) {
    // Keep the rest y: only the range changes.
    _contentHeight = units;
    ApplyToContent();
}

float UiScrollView::viewportHeight() const {
    if (_viewportHeight >= 0.f) return _viewportHeight;
    const UiRect* rect = gameObject().GetComponent<UiRect>();
    return rect ? rect->size().y : 0.f;
}

float UiScrollView::ScrollRange() const {
    return std::max(0.f, _contentHeight - viewportHeight());
}

// Dividing by the range makes the content follow the finger one to one: 120 units over a range of
// 1200 lower the position by 0.1, which raises the content by 120. The early return also prevents
// a division by zero when the content fits.
void UiScrollView::ScrollBy(float units) {
    const float range = ScrollRange();
    if (range <= 0.f) return;
    SetVerticalNormalizedPosition(_position - units / range);
}

void UiScrollView::ApplyToContent() {
    if (!_content) return;
    Vec3 p = _content->localPosition();
    p.y = ViewportBottom() + _restAboveBottom - _position * ScrollRange();
    _content->SetLocalPosition(p);
}
