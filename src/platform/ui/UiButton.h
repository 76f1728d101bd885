// A button of the UI: an operation bound at scene assembly, pressed through
// Click (`click PATH` in automation; the window layer clicks the button whose
// HitTest takes the tap).
//
//   buyBtn->Bind([row] { row->BuyBtnClick(); });
//   tabBtn->Bind([bar](int i) { bar->BtnClick(i); }, 2);   // one value set on the button
//   if (!btn->Click()) ...      // refused: not interactable or not active in the hierarchy
//
// An error thrown by the operation is logged; the press still counts.
#pragma once

#include <functional>
#include <utility>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class UiButton : public Component {
  public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }

    void Bind(std::function<void()> operation) { _operation = std::move(operation); }
    template <class T, class F>
    void Bind(F operation, T value) {
        _operation = [op = std::move(operation), v = std::move(value)] { op(v); };
    }
    bool isBound() const { return static_cast<bool>(_operation); }

    // Runs the bound operation; false (and nothing happens) when the button is
    // not interactable or its component is not active and enabled.
    bool Click();
    // A finger is down on the button (the window sets it): drawn darker and a little smaller.
    bool pressed() const { return _pressed; }
    void SetPressed(bool on) { _pressed = on; }
    // Whether a screen point (bottom-left pixels) falls on the button's UiRect.
    bool HitTest(const Vec2& screenPx) const;

  private:
    bool _interactable = true;
    bool _pressed = false;
    std::function<void()> _operation;
};
