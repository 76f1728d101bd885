// The car's load and its zone handler: holds the bales on the car in pickup
// order (the last one is the top of the stack) and, in the farmyard, reacts to
// the building zones the car drives into.
//
//   touch->AddSaleHay(bale);              // the pickup puts a bale on the load
//   if (!touch->GetIsHayFull()) ...       // the car's capacity from the progress store
//   int n = touch->GetCollectNum();
//
// The load is emptied on every map change ("MapChgEvent"); the bale objects
// themselves go home with the new map's planting. Removals always take the
// last entry, so the next pickup takes the slot just freed and the stack stays
// gap-free. The zone half of the class (sale, trolley, parking, map) belongs to
// the farmyard; its places are marked "zones: farmyard".
#pragma once

#include <vector>

#include "platform/Component.h"

class GameObject;

class BuildingTouchCtrl : public Component {
  public:
    void Start() override;

    // --- the load ---
    void AddSaleHay(GameObject* tra_);
    bool GetIsHayFull() const;
    int GetCollectNum() const { return static_cast<int>(_collectList.size()); }
    void CleanCollect(int Lev_);
    const std::vector<GameObject*>& collectList() const { return _collectList; }

    // --- zones: farmyard ---
    // Scene-set: saleTra, trollyTra, trollyCtrl, trollyMoveCtrl.
    // void OnTriggerEnter(Collider& other) override;   // zones: farmyard
    // void OnTriggerStay(Collider& other) override;    // zones: farmyard
    // void OnTriggerExit(Collider& other) override;    // zones: farmyard
    // void DoStopMoveHay();                            // zones: farmyard

  private:
    std::vector<GameObject*> _collectList;  // bales on the car, in pickup order

    // --- zones: farmyard ---
    // _handTime, _inSale, _inMoveHay, saleCor, moveCor, DoHand, DoMoveHay.
};
