/*
 * Spins the pickup and turns the car's contact into events that show or close the buff offer.
 * OnTriggerStay only retries an offer that an ad held back.
 */
#include "level/DropBuffCtrl.h"

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

void DropBuffCtrl::Update() {
    transform().SetLocalRotation(transform().localRotation() * math::Euler(_rotatePos));
}

void DropBuffCtrl::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Car")) Offer();
}

void DropBuffCtrl::OnTriggerStay(Collider& other) {
    if (_offerWaits && other.CompareTag("Car")) Offer();
}

void DropBuffCtrl::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Car")) return;
    // Leaving cancels a waiting offer, so none appears after the car has gone.
    _offerWaits = false;
    EventManager::DispatchEvent(CloseBuffViewEvent);
}

void DropBuffCtrl::Offer() {
    _offerWaits = AdCtrl::coversGame();
    if (!_offerWaits) EventManager::DispatchEvent(ShowBuffViewEvent, type);
}
