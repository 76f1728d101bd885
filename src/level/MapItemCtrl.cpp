/*
 * Binds one map entry to the saved progress and starts the travel to its map. BindView can run
 * again at any time, as it sets every mark anew from PlayerState; only the asset check is
 * remembered between calls.
 */
#include "level/MapItemCtrl.h"

#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/LevelReadCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLabel.h"

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

bool MapItemCtrl::HasMap() {
    // A changed mapLevel makes the remembered answer stale, so the asset is loaded and parsed
    // again.
    if (!_hasMap || _hasMapOf != mapLevel) {
        _hasMap = LevelReadCtrl::getFiles(scene(), mapLevel).has_value();
        _hasMapOf = mapLevel;
    }
    return *_hasMap;
}

void MapItemCtrl::BindView() {
    _starNum = PlayerState::GetLevelMapStarByLevel(mapLevel);
    for (size_t i = 0; i < starList.size(); ++i) Show(starList[i], static_cast<int>(i) < _starNum);
    const int here = PlayerState::nowStayLevel;
    if (mapLevel > PlayerState::GetGameLevel()) {
        Show(goBtn, false);
        Show(hereImg, false);
        Show(lockObj, true);
        Show(LevObj, false);
    } else {
        Show(lockObj, false);
        Show(LevObj, true);
        // The asset is looked up last, so neither locked maps nor the current one cost a load.
        Show(goBtn, mapLevel != here && HasMap());
        Show(hereImg, mapLevel == here);
    }
    if (levText) levText->SetText(std::to_string(mapLevel));
    Show(leftPathImg, mapLevel % 2 == 0);
    Show(rightPathImg, mapLevel % 2 == 1 && mapLevel != 1);
}

void MapItemCtrl::GoBtnClick() {
    if (mapLevel == PlayerState::nowStayLevel) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("已在该地图"));
        return;
    }
    // The loading screen must open first: it starts waiting for the layout there, and a layout
    // that came earlier would not end that wait.
    EventManager::DispatchEvent(LoadingStartEvent);
    EventManager::DispatchEvent(MapChgEvent, mapLevel);
}
