// The map selection view: a scrolling path of the thirty maps, map 1 at the
// bottom, zig-zagging between two columns. Opened by the farmyard's map zone;
// closed by its close button or by any map change. It opens scrolled to the
// map played, that entry wholly on screen; finger drags (mouse, touch) and the
// window's wheel scroll it (UiScrollView).
//
//   auto* view = obj->AddComponent<MapViewCtrl>();
//   view->mapItemPre = [&](GameObject* parent) { return MakeMapItem(scene, parent); };
//   view->mapItemParent = content;  view->scrollView = scroll;   // hides itself at start
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;
class UiScrollView;

class MapViewCtrl : public Component {
  public:
    // Makes one fresh entry (it carries a MapItemCtrl) under the given parent.
    std::function<GameObject*(GameObject* parent)> mapItemPre;
    GameObject* mapItemParent = nullptr;
    UiScrollView* scrollView = nullptr;
    float _startY = 300.f;  // local y of map 1's entry
    float _startX = 220.f;  // distance of the entries from the centre line
    float _preY = 430.f;    // rise from one map to the next

    void Start() override;
    void OpenView();
    void SetScrollValue(int lev_);
    void DoMapChg(int lev_);
    void CloseView();

    bool shown() const;
    const std::vector<GameObject*>& mapItemList() const { return _mapItemList; }
    // The scroll position (0 bottom, 1 top) that shows map `lev_`.
    static float ScrollValueFor(int lev_);

  private:
    void MakeItems();
    void KeepOnScreen(int lev_);

    std::vector<GameObject*> _mapItemList;  // map 30 first, map 1 last
};
