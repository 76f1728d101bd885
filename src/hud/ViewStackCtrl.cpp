/*
 * Keeps the open views in the order they were noticed, so that Escape presses the close button of
 * the newest. Refresh polls each view's shown() to update _open, which holds indices into _views;
 * Back refreshes before it picks a view.
 */
#include "hud/ViewStackCtrl.h"

#include <algorithm>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "hud/PauseCtrl.h"
#include "platform/input/KeyInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"

void ViewStackCtrl::Add(std::string name, std::function<bool()> shown, UiButton* close) {
    _views.push_back({std::move(name), std::move(shown), close});
}

void ViewStackCtrl::OnEnable() {
    scene().keys().OnPress(this, [this](const std::string& key) {
        if (key == "Escape") Back();
    });
}

void ViewStackCtrl::OnDisable() {
    scene().keys().RemoveListeners(this);
}

void ViewStackCtrl::Refresh() {
    // A view that closed and reopened between two passes keeps its old place and raises no second
    // event.
    std::erase_if(_open, [this](size_t i) { return !_views[i].shown(); });
    // Views noticed in the same pass stack in Add order: if 0 and 2 both appeared, Escape closes 2
    // first.
    for (size_t i = 0; i < _views.size(); ++i) {
        if (!_views[i].shown() || std::find(_open.begin(), _open.end(), i) != _open.end()) continue;
        _open.push_back(i);
        EventManager::DispatchEvent(ViewOpenEvent, _views[i].name);
    }
}

void ViewStackCtrl::Back() {
    if (pause && pause->shown()) return pause->Resume();
    // The video or interstitial on top takes the press, as a phone's ad does. Paused
    // under it, the game could not take the ad's own close any more.
    if (AdCtrl::coversGame()) return;
    Refresh();
    if (_open.empty()) {
        if (pause) pause->PauseByPlayer();
        return;
    }
    UiButton* close = _views[_open.back()].close;
    // A close button still hidden or disabled uses up the press: the view stays and the game does
    // not pause.
    if (!close || !close->gameObject().activeInHierarchy() || !close->interactable()) return;
    close->Click();
    // Announces at once a view that the click opened.
    Refresh();
}

std::vector<std::string> ViewStackCtrl::openViews() const {
    std::vector<std::string> names;
    for (size_t i : _open) names.push_back(_views[i].name);
    return names;
}
