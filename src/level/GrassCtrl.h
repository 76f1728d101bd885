// A grass tuft, the smallest thing the player harvests. A saw blade (tag
// "Knife") touching it cuts it: the tuft hides, scores one point, reports
// where it stood and, if it carries hay, throws its bale up behind the car.
//
//   grass->SetColor(lev, grassLevMaterList[lev - 1]);   // look and bale value
//   grass->SetCanDrop(i % 4 == 0);
//   grass->ResetInfo();   // standing again, bale home
//
// Tufts come by the tens of thousands: no per-frame hooks, a static trigger
// collider on the tuft object, and everything else done only when touched.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/ArenaList.h"
#include "platform/scene/Component.h"

class GameObject;
class HayCtrl;
class MeshRenderer;
class ParticleBurst;

class GrassCtrl : public Component {
  public:
    GameObject* dropObj = nullptr;      // the tuft's own bale
    HayCtrl* hayCtrl = nullptr;         // the bale's HayCtrl
    ParticleBurst* showClip = nullptr;  // never played; a template may leave it out
    // All take the grass level's material. A tuft has one: the list is kept in the
    // scene's arena (PushBack(scene().arena(), r, 1)), not a heap block a tuft.
    ArenaList<MeshRenderer*> rendList;

    static constexpr float kBaleReadySeconds = 2.0f;
    static constexpr float kBaleTurnSeconds = 0.5f;
    static constexpr float kImpulseScale = 0.01f;
    static inline const Vec3 kThrowUp{0.f, 800.f, 0.f};  // before kImpulseScale

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void SetCanDrop(bool canDrop_) { _canDrop = canDrop_; }
    bool canDrop() const { return _canDrop; }
    void SetColor(int grassLev_, const MaterialRef& mater_);
    void ResetInfo();
    int GetGrassLev() const { return _grassLev; }
    void DoDrop(Transform& tra_);

  private:
    bool _canDrop = true;
    int _grassLev = 1;
};
