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
//
// A zone that opens a view (upgrade, shop, map, the trolley's unlock offer)
// while something else holds the car (another view, the loading screen, a held
// interstitial) waits: it opens once the holds are gone, if the car is still in
// that zone. Arriving at the sale zone with enough hay may offer the double
// sale (DoubleSaleTrigger); a sale waits while anything holds the car, so it
// starts once the offer closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "car/DoubleSaleTrigger.h"
#include "car/TrolleyDock.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;
class MoveHolds;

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
    // The sale zone hands bales to the sale point about one a frame and pays each
    // when it lands; the trolley zone hands them to the waiting trolley; the
    // upgrade and shop zones park the car, the map zone stops it.
    GameObject* saleTra = nullptr;           // the sale point (scene-set)
    GameObject* trollyTra = nullptr;         // the trolley's load bed (scene-set)
    ITrolleyLoad* trollyCtrl = nullptr;      // the trolley's load (scene-set)
    ITrolleyWait* trollyMoveCtrl = nullptr;  // the train (scene-set)
    const MoveHolds* holds = nullptr;        // the car's holds (scene-set); null: none
    float _handTime = 0.01f;                 // seconds, base pause between two bales
    Vec3 saleTarget{3.7f, 1.5f, 17.6f};      // flight target, local to saleTra
    Vec3 upLevelParkPos{5.f, 0.f, 18.f};     // world
    Vec3 shopParkPos{5.f, 0.f, 12.f};        // world

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void DoStopMoveHay();
    void DoHand();
    void DoMoveHay();
    bool inSale() const { return _inSale; }
    bool inMoveHay() const { return _inMoveHay; }
    const std::string& waitingZone() const { return _waitingZone; }  // "": none

  private:
    std::vector<GameObject*> _collectList;  // bales on the car, in pickup order

    // --- zones: farmyard ---
    bool OpensView(const Collider& zone) const;
    void EnterViewZone(const Collider& zone);
    Routine SaleLoop();
    Routine MoveHayLoop();
    float HandWait();  // seconds, _handTime +- _handTime + 0.005
    void TryStartSale();
    void TryStartMoveHay();
    void StopSale();
    GameObject* TakeTopBale();
    float JumpSeconds(float fromY, float toY);

    DoubleSaleTrigger _doubleSale;
    std::string _waitingZone;  // tag of the zone whose view waits for the holds to end
    bool _inSale = false;
    bool _inMoveHay = false;
    uint64_t saleCor = 0;  // 0: none
    uint64_t moveCor = 0;
};
