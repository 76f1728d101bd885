#include "level/LoadingViewCtrl.h"

#include <string>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/LevelMapCtrl.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"

void LoadingViewCtrl::Start() {
    EventManager::AddEvent(LoadingStartEvent, this, &LoadingViewCtrl::OpenView);
    EventManager::AddEvent(GrassSetOverEvent, this, &LoadingViewCtrl::LaterClose);
    EventManager::AddEvent(LoadingChgEvent, this, &LoadingViewCtrl::ChgProValue);
    EventManager::AddEvent(MapSetOverEvent, this, &LoadingViewCtrl::DoMapSetOver);
    if (proImg) proImg->SetFillAmount(0.f);
    _firstBuildDue = true;
}

void LoadingViewCtrl::Update() {
    if (_firstBuildDue) {
        _firstBuildDue = false;
        BuildFirstMap();
    }
    // The map change was dispatched right after the open, in the same call:
    // by the next frame its layout has come, or it never will.
    if (_waitingForMap && scene().frameCount() > _openFrame) RecoverFromMissingMap();
}

bool LoadingViewCtrl::TryBuild(int lev) {
    // "MapSetOverEvent" comes back inside the call when the map has an asset.
    _waitingForMap = true;
    levelCtrl->GetMapInfo(lev);
    const bool built = !_waitingForMap;
    _waitingForMap = false;
    return built;
}

void LoadingViewCtrl::BuildFirstMap() {
    if (!levelCtrl || TryBuild(-1)) return;
    log().Write("--loading--: no level asset for the first map, nothing to plant");
    CloseView();
}

void LoadingViewCtrl::RecoverFromMissingMap() {
    _waitingForMap = false;
    const int stay = PlayerState::nowStayLevel;
    log().Write("--loading--: the chosen map has no level asset, back to map " +
                std::to_string(stay));
    if (levelCtrl && stay > 0 && TryBuild(stay)) return;  // replanting; its grass closes it
    // No map to plant: nothing else would ever close the screen.
    CloseView();
}

void LoadingViewCtrl::DoMapSetOver() {
    _waitingForMap = false;
}

void LoadingViewCtrl::OpenView() {
    EventManager::DispatchEvent(MoveStateEvent, false);
    if (proImg) proImg->SetFillAmount(0.f);
    gameObject().SetActive(true);
    _waitingForMap = true;
    _openFrame = scene().frameCount();
}

void LoadingViewCtrl::LaterClose() {
    Invoke(&LoadingViewCtrl::CloseView, kCloseDelay);
}

void LoadingViewCtrl::CloseView() {
    // One close per non-empty cell arrives; only the first one acts, or the
    // later ones would release a car that the interstitial holds.
    if (!gameObject().activeSelf()) return;
    EventManager::DispatchEvent(LoadingOverEvent);
    EventManager::DispatchEvent(MoveStateEvent, true);
    if (_isFirst) {
        _isFirst = false;
        // After our own release, so that the interstitial's hold is the last word.
        AdCtrl::showNativeInter(true);
    }
    gameObject().SetActive(false);
}

void LoadingViewCtrl::ChgProValue(int nowNum_, int maxNum_) {
    if (proImg) proImg->SetFillAmount(static_cast<float>(nowNum_) / static_cast<float>(maxNum_));
}

bool LoadingViewCtrl::shown() const {
    return gameObject().activeSelf();
}
