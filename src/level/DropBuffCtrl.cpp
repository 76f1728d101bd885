#include "level/DropBuffCtrl.h"

#include "core/GameEvents.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

void DropBuffCtrl::Update() {
    transform().SetLocalRotation(transform().localRotation() * math::Euler(_rotatePos));
}

void DropBuffCtrl::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Car")) EventManager::DispatchEvent(ShowBuffViewEvent, type);
}

void DropBuffCtrl::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Car")) EventManager::DispatchEvent(CloseBuffViewEvent);
}
