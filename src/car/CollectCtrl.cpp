#include "car/CollectCtrl.h"

#include "car/BuildingTouchCtrl.h"
#include "core/GameEvents.h"
#include "level/HayCtrl.h"
#include "platform/motion/TweenManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void CollectCtrl::TryCollect(Collider& other) {
    if (!other.CompareTag("Hay") || !touchCtrl) return;
    GameObject& bale = other.gameObject();
    // Bales on the car, in the trolley, sold or still in their tuft have a parent.
    if (bale.parent()) return;
    auto* hay = bale.GetComponent<HayCtrl>();
    if (!hay || hay->state() != HayCtrl::kOnGround || touchCtrl->GetIsHayFull()) return;
    DoCollect(&bale);
}

Vec3 CollectCtrl::GetTargetPos() {
    _traIndex = touchCtrl->GetCollectNum() - 1;
    return layout.SlotOf(_traIndex);
}

void CollectCtrl::DoCollect(GameObject* tra_) {
    auto* hay = tra_->GetComponent<HayCtrl>();
    tra_->SetParent(targetCube, true);
    hay->SetState(HayCtrl::kOntoCar);
    hay->SetTrigger(true);
    hay->RideOnCar();
    // The bale stops being simulated; its reset at the next planting adds a body again.
    if (auto* body = tra_->GetComponent<Rigidbody>()) body->SetEnabled(false);
    touchCtrl->AddSaleHay(tra_);
    const Vec3 slot = GetTargetPos();
    TweenManager& tweens = scene().tweens();
    tweens.LocalRotate(tra_->transform(), Vec3(0.f), kTurnSeconds);
    // Every layer up adds 0.03 s to the jump.
    const float seconds = slot.y / 10.f + kBaseJumpSeconds;
    tweens.LocalJump(tra_->transform(), slot, kJumpHeight, 1, seconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([hay] {
            hay->SetState(HayCtrl::kOnCar);
            EventManager::DispatchEvent(HayOnCarEvent);
            EventManager::DispatchEvent(HayLandEvent, hay->transform().position());
        });
}
