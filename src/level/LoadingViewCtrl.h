// The loading screen: covers the game while a map's grass is planted, follows
// the cells' planting reports with its bar and closes 0.5 s after the grass is
// set. It also starts the very first map build.
//
// The first build runs in this screen's first Update, that is after every
// Start of the launch frame: every listener of "MapSetOverEvent" (the progress
// bar) and of "MoveStateEvent" (the car) has subscribed by then.
//
// A build that finds no usable level asset sends no "MapSetOverEvent": the
// screen then rebuilds the map the player was on, or, with nothing to show,
// just closes, so it never stays up for good.
//
//   auto* loading = obj->AddComponent<LoadingViewCtrl>();
//   loading->proImg = bar;  loading->levelCtrl = map;
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

class LevelMapCtrl;
class UiImage;

class LoadingViewCtrl : public Component {
  public:
    static constexpr float kCloseDelay = 0.5f;  // seconds from the grass set to the close

    UiImage* proImg = nullptr;
    LevelMapCtrl* levelCtrl = nullptr;

    void Start() override;
    void Update() override;
    void OpenView();
    void LaterClose();
    void CloseView();
    void ChgProValue(int nowNum_, int maxNum_);

    bool shown() const;

  private:
    void DoMapSetOver();
    bool TryBuild(int lev);  // true when the map was laid out
    void BuildFirstMap();
    void RecoverFromMissingMap();

    bool _isFirst = true;
    bool _firstBuildDue = false;
    bool _waitingForMap = false;  // opened for a map change whose layout has not come
    uint64_t _openFrame = 0;
};
