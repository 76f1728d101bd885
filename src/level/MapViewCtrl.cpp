#include "level/MapViewCtrl.h"

#include <stdexcept>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/MapItemCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiScrollView.h"

namespace {
constexpr float kItemScale = 1.2f;
constexpr int kFirstScrolledMap = 4;  // maps below it show the bottom of the path
}  // namespace

void MapViewCtrl::Start() {
    EventManager::AddEvent(MapShowEvent, this, &MapViewCtrl::OpenView);
    EventManager::AddEvent(MapChgEvent, this, &MapViewCtrl::DoMapChg);
    gameObject().SetActive(false);
}

void MapViewCtrl::OpenView() {
    if (!_mapItemList.empty()) {
        for (GameObject* item : _mapItemList)
            if (auto* ctrl = item->GetComponent<MapItemCtrl>()) ctrl->BindView();
    } else {
        MakeItems();
    }
    SetScrollValue(-1);
    gameObject().SetActive(true);
}

void MapViewCtrl::MakeItems() {
    for (int lev = PlayerState::mapLevMax; lev >= 1; --lev) {
        GameObject* item = mapItemPre(mapItemParent);
        if (!item) throw std::logic_error("the map entry template made no entry");
        item->transform().SetLocalScale(Vec3(kItemScale));
        const float x = lev % 2 == 1 ? _startX : -_startX;
        const float y = _startY + _preY * static_cast<float>(lev - 1);
        item->transform().SetLocalPosition({x, y, 0.f});
        if (auto* ctrl = item->GetComponent<MapItemCtrl>()) {
            ctrl->mapLevel = lev;
            ctrl->BindView();
        }
        _mapItemList.push_back(item);
    }
}

float MapViewCtrl::ScrollValueFor(int lev_) {
    const int max = PlayerState::mapLevMax;
    if (lev_ < kFirstScrolledMap) return 0.f;
    if (lev_ < max - 1) return static_cast<float>(lev_ - 1) / static_cast<float>(max);
    return 1.f;
}

void MapViewCtrl::SetScrollValue(int lev_) {
    if (lev_ == -1) lev_ = PlayerState::nowStayLevel;
    if (scrollView) scrollView->SetVerticalNormalizedPosition(ScrollValueFor(lev_));
}

void MapViewCtrl::DoMapChg(int /*lev_*/) {
    CloseView();
}

void MapViewCtrl::CloseView() {
    EventManager::DispatchEvent(MoveStateEvent, true);
    EventManager::DispatchEvent(CameraChgEvent, true);
    gameObject().SetActive(false);
}

bool MapViewCtrl::shown() const {
    return gameObject().activeSelf();
}
