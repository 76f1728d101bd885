/*
 * Shows the path of map entries and scrolls it to the player's map. The entries are made on the
 * first open and kept; later opens only bind them again, so that stars and locks are current.
 * Scrolling happens in two steps, a rough share of the path and then a correction measured on the
 * entry itself. A map change closes the view.
 */
#include "level/MapViewCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/MapItemCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"

namespace {
constexpr float kItemScale = 1.2f;
constexpr int kFirstScrolledMap = 4;     // maps below it show the bottom of the path
constexpr float kOnScreenMargin = 20.f;  // reference units kept between an entry and the edge

// The lowest and highest canvas y of an object's rect.
std::pair<float, float> SpanY(const GameObject& o) {
    const UiRect* rect = o.GetComponent<UiRect>();
    if (!rect) return {0.f, 0.f};
    const auto c = rect->CanvasCorners();
    // Taking the extremes of all four corners keeps the result independent of their order.
    return {std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}
}  // namespace

void MapViewCtrl::Start() {
    EventManager::AddEvent(MapShowEvent, this, &MapViewCtrl::OpenView);
    EventManager::AddEvent(MapChgEvent, this, &MapViewCtrl::DoMapChg);
    // Hidden only after subscribing; OpenView shows the object again when the event comes.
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
    // Runs from the highest map down, so map lev sits at index mapLevMax - lev; KeepOnScreen
    // relies on this order.
    for (int lev = PlayerState::mapLevMax; lev >= 1; --lev) {
        GameObject* item = mapItemPre(mapItemParent);
        if (!item) throw std::logic_error("the map entry template made no entry");
        item->transform().SetLocalScale(Vec3(kItemScale));
        const float x = lev % 2 == 1 ? _startX : -_startX;
        // Map 1 sits at _startY and each further map _preY beyond it, with odd and even maps on
        // opposite sides.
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
    // With a mapLevMax of 30, map 10 gives 9 / 30 = 0.3, and maps 29 and 30 go to 1.
    if (lev_ < max - 1) return static_cast<float>(lev_ - 1) / static_cast<float>(max);
    return 1.f;
}

void MapViewCtrl::SetScrollValue(int lev_) {
    // -1 stands for the map the player is on.
    if (lev_ == -1) lev_ = PlayerState::nowStayLevel;
    if (!scrollView) return;
    scrollView->SetVerticalNormalizedPosition(ScrollValueFor(lev_));
    // Must follow the rough position, since it measures where the entry has ended up.
    KeepOnScreen(lev_);
}

void MapViewCtrl::KeepOnScreen(int lev_) {
    // The share of the path above can leave an entry near the top partly cut
    // off (map 28): the view moves on just far enough to show all of it.
    const size_t index = static_cast<size_t>(PlayerState::mapLevMax - lev_);
    // A map above mapLevMax wraps to a huge index and is dropped here, as is any map without an
    // entry.
    if (lev_ < 1 || index >= _mapItemList.size()) return;
    const auto [lo, hi] = SpanY(*_mapItemList[index]);
    const auto [viewLo, viewHi] = SpanY(scrollView->gameObject());
    // If the entry ends at 500 and the view at 480, the scroll is -(20 + 20) = -40. The upper edge
    // is tested first and wins when both are too close.
    if (hi > viewHi - kOnScreenMargin)
        scrollView->ScrollBy(-(hi - viewHi + kOnScreenMargin));
    else if (lo < viewLo + kOnScreenMargin)
        scrollView->ScrollBy(viewLo + kOnScreenMargin - lo);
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
