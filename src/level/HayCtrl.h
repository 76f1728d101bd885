// A hay bale: the harvest a cut tuft throws. Every tuft owns one bale for good;
// the bale is reused each time its tuft is planted again.
//
//   hay->SetLevel(3);          // colour of level 3, sale value 1.4
//   hay->SetState(HayCtrl::kThrown);
//   hay->DoStateChg(2.0f);     // lying, free to pick up, 2 s from now
//   hay->ResetInfo();          // back home inside its tuft, hidden, state 0
//
// Bales are many: the class has no per-frame hooks, and a bale's soft shade is
// made the first time it lies on the ground (most bales of a big map never leave home).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class BoxCollider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;

class HayCtrl : public Component {
  public:
    // The bale's states, as numbers that the whole game shares.
    static constexpr int kHome = 0;
    static constexpr int kThrown = 1;
    static constexpr int kOnGround = 2;  // free to pick up
    static constexpr int kOntoCar = 3;   // flying onto the car
    static constexpr int kOnCar = 4;
    static constexpr int kIntoTrolley = 5;
    static constexpr int kInTrolley = 6;
    static constexpr int kToSale = 7;
    static constexpr int kSold = 8;

    BoxCollider* itCollider = nullptr;  // trigger at home and when carried, solid when free
    Rigidbody* body = nullptr;          // falls when thrown; off while carried
    Transform* grassParent = nullptr;   // home inside the tuft
    MeshRenderer* render = nullptr;
    // The soft spot under it, shown while it lies on the ground; made on its first landing
    // from shadeLook (no shade when empty), shadeSize across in the bale's own units.
    GameObject* shade = nullptr;
    MaterialRef shadeLook;
    Vec2 shadeSize{1.f};
    // Entry 0 for level 1; not empty. One list for all the bales of a map, not a copy each.
    std::shared_ptr<const std::vector<MaterialRef>> hayLevMaterList;
    float saleMoney = 1.f;  // coins the sale point pays

    int state() const { return _state; }
    void SetState(int state);

    void SetTrigger(bool isTri_);
    // On the car the bale leaves the trigger physics: nothing there needs to meet it,
    // and hundreds ride along. Leaving the car it comes back as a moving trigger
    // (tweens carry it), and every reset puts it back as its tuft's bale.
    void RideOnCar();
    void LeaveCar();
    void DoStateChg(float delay_);  // seconds
    void ChgStateDelay();
    void SetLevel(int grassLev_);
    void ResetInfo();
    bool AtHome() const;  // as ResetInfo leaves it

  private:
    void ShowShade(bool on);

    int _state = kHome;
};
