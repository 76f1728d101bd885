// One entry of the map path: number, stars, lock or badge, and either the
// "you are here" mark or the travel button. Travelling dispatches
// "LoadingStartEvent" then "MapChgEvent" with the map number.
//
// The travel button is offered only for maps whose level asset loads: a map
// without one would leave the loading screen waiting for grass that never comes.
//
//   auto* item = entry->GetComponent<MapItemCtrl>();
//   item->mapLevel = 7;  item->BindView();
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;
class UiLabel;

class MapItemCtrl : public Component {
  public:
    int mapLevel = 0;
    std::vector<GameObject*> starList;  // three star marks
    GameObject* goBtn = nullptr;
    GameObject* hereImg = nullptr;
    GameObject* leftPathImg = nullptr;
    GameObject* rightPathImg = nullptr;
    GameObject* LevObj = nullptr;
    GameObject* lockObj = nullptr;
    UiLabel* levText = nullptr;

    void BindView();
    void GoBtnClick();

    bool HasMap();  // the map's level asset loads (asked once per entry)

  private:
    int _starNum = 0;
    std::optional<bool> _hasMap;
    int _hasMapOf = 0;  // the map number _hasMap was found for
};
