// The trolley's load: the bales the car handed over, in loading order, stacked
// in the same layout as the car's load bed. When the train reaches the sale
// zone the whole load is sold at one coin per bale.
//
//   collect->AddSaleHay(bale);            // "TrolleyFullEvent" when this fills it
//   Vec3 slot = collect->GetTargetPos();  // where that bale lands, local to the bed
//   collect->DoSaleHay();                 // "MoneyChgEvent" with the count
//
// Every map change ("MapChgEvent") forgets the load; the bale objects go home
// with the new map's planting.
#pragma once

#include <vector>

#include "car/TrolleyDock.h"
#include "level/HayStackLayout.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;

class TrollyCollectCtrl : public Component, public ITrolleyLoad {
  public:
    GameObject* haysParentObj = nullptr;  // scene-set; the logic does not use it
    GameObject* saleTra = nullptr;        // parent of the sold bales (scene-set)

    void Start() override;

    Vec3 GetTargetPos() override;
    void AddSaleHay(GameObject* tra_) override;
    bool GetIsHayFull() const override;
    int GetCollectNum() const { return static_cast<int>(_collectList.size()); }
    void CleanCollect(int Lev_);
    void DoSaleHay();

    const std::vector<GameObject*>& collectList() const { return _collectList; }

  private:
    std::vector<GameObject*> _collectList;  // the trolley's load, in loading order
    int _traIndex = 0;                      // slot of the bale last added
    HayStackLayout _layout;                 // _traW 0.3, _startZ -0.3, _oneFloorNum 6
};
