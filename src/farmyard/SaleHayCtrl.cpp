#include "farmyard/SaleHayCtrl.h"

#include "platform/physics/Collider.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"

void SaleHayCtrl::Start() {
    if (showClip) showClip->gameObject().SetActive(false);
}

void SaleHayCtrl::OnTriggerEnter(Collider& other) {
    if (!showClip || !other.CompareTag("Hay")) return;
    GameObject& fx = showClip->gameObject();
    if (!fx.activeSelf()) fx.SetActive(true);
    showClip->Play();
}
