#include "farmyard/SaleHayCtrl.h"

#include "level/HayCtrl.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"

void SaleHayCtrl::Start() {
    if (showClip) showClip->gameObject().SetActive(false);
}

void SaleHayCtrl::OnTriggerEnter(Collider& other) {
    if (!showClip || !other.CompareTag("Hay")) return;
    // Only a sold bale arriving: the car's load passes through the point as it drives by.
    const HayCtrl* hay = other.gameObject().GetComponent<HayCtrl>();
    if (hay && hay->state() != HayCtrl::kToSale) return;
    GameObject& fx = showClip->gameObject();
    if (!fx.activeSelf()) fx.SetActive(true);
    showClip->Play();
}
