// The views in the order they opened, and what Escape (and a phone's back
// button) does with them: it closes the topmost view through its own close
// button; on the pause card it resumes; with no view open it pauses.
//
//   auto* stack = hud->AddComponent<ViewStackCtrl>();
//   stack->pause = pauseCtrl;
//   stack->Add("shop", [shop] { return shop->shown(); }, shopCloseBtn);
//   stack->Add("loading", [l] { return l->shown(); }, nullptr);   // Escape waits it out
//   stack->Back();                       // Escape
//
// Each frame (and before each Back) it sees which views opened and closed: a
// view that opened goes on top and tells the bus "ViewOpenEvent" (its name).
// A topmost view whose close button is not shown or not usable yet is not
// closed by Escape either, as a player could not close it; nor is a view under
// a rewarded video or a held interstitial.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class PauseCtrl;
class UiButton;

class ViewStackCtrl : public Component {
  public:
    PauseCtrl* pause = nullptr;

    void Add(std::string name, std::function<bool()> shown, UiButton* close);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Refresh(); }

    void Back();
    // The open views, oldest first.
    std::vector<std::string> openViews() const;

  private:
    struct View {
        std::string name;
        std::function<bool()> shown;
        UiButton* close = nullptr;
    };
    void Refresh();

    std::vector<View> _views;
    std::vector<size_t> _open;  // indices into _views, oldest first
};
