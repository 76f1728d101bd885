// One reward box: closed (free or needing a video) or open with the coins it
// paid, 1 to 99. Opening dispatches "OpenBoxEvent" with the box's index (the
// view counts down its free opens) and "MoneyChgEvent" with the coins.
//
//   auto* cell = obj->AddComponent<BoxCellCtrl>();
//   cell->index = 0;  cell->boxShow = closed;  cell->coinShow = opened;
//   button->Bind([cell] { cell->OpenBox(); });
#pragma once

#include "platform/scene/Component.h"

class BoxCellBtnCtrl;
class BoxViewCtrl;
class GameObject;
class UiLabel;

class BoxCellCtrl : public Component {
  public:
    static constexpr int kMinCoins = 1;  // coins of a box, both ends included
    static constexpr int kMaxCoins = 99;

    int index = 0;
    GameObject* boxShow = nullptr;
    GameObject* coinShow = nullptr;
    UiLabel* getCoinText = nullptr;
    BoxCellBtnCtrl* cellBtnCtrl = nullptr;
    BoxViewCtrl* boxViewCtrl = nullptr;

    void OpenBox();
    void InitCellInfo();  // closed and free
    void ChgAdState(bool isAd_);

    bool isAd() const { return _isAd; }
    bool isOpen() const { return _isOpen; }

  private:
    void DoOpenBox();
    void BindShowInfo();

    bool _isAd = false;
    bool _isOpen = false;
};
