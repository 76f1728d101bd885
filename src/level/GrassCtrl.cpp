#include "level/GrassCtrl.h"

#include "core/GameEvents.h"
#include "level/HayCtrl.h"
#include "level/IMovePosSource.h"
#include "platform/motion/TweenManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void GrassCtrl::Start() {
    if (!showClip) return;
    showClip->Pause();
    showClip->gameObject().SetActive(false);
}

void GrassCtrl::OnTriggerEnter(Collider& other) {
    // Any blade cuts any tuft; the grass level only decides how much the car slows.
    if (!other.CompareTag("Knife")) return;
    // A second blade in the same physics step finds the tuft already cut.
    if (!gameObject().activeSelf()) return;
    if (_canDrop) DoDrop(other.transform());
    EventManager::DispatchEvent(ScoreChgEvent, 1);
    EventManager::DispatchEvent(GrassCleanEvent, transform().position());
    gameObject().SetActive(false);
}

void GrassCtrl::SetColor(int grassLev_, const MaterialRef& mater_) {
    for (MeshRenderer* r : rendList) r->SetSharedMaterial(mater_);
    _grassLev = grassLev_;
    if (hayCtrl) hayCtrl->SetLevel(grassLev_);
}

void GrassCtrl::ResetInfo() {
    if (hayCtrl) hayCtrl->ResetInfo();
    gameObject().SetActive(true);
}

void GrassCtrl::DoDrop(Transform& tra_) {
    if (!dropObj || !hayCtrl) return;
    dropObj->SetActive(true);
    dropObj->SetParent(nullptr, true);  // the bale now stands alone in the world
    const auto* steer = tra_.gameObject().GetComponent<IMovePosSource>();
    const Vec3 v = steer ? steer->GetMovePos() : Vec3(0.f);
    hayCtrl->SetState(HayCtrl::kThrown);
    hayCtrl->SetTrigger(false);
    const float r = random().Range(0.f, 360.f);
    scene().tweens().LocalRotate(dropObj->transform(), Vec3(0.f, r, 0.f), kBaleTurnSeconds);
    Rigidbody* body = hayCtrl->body ? hayCtrl->body : dropObj->GetComponent<Rigidbody>();
    if (!body || !body->enabled()) return;  // stays thrown; every reset gives a body back
    // Up, and a little against the way the car is steering.
    body->AddImpulse(kImpulseScale * (kThrowUp - v));
    hayCtrl->DoStateChg(kBaleReadySeconds);
    EventManager::DispatchEvent(HayThrowEvent, hayCtrl);
}
