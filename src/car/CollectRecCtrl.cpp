/*
 * Switches one trigger sphere between two fixed radii as buff events arrive; each handler sets an
 * absolute value, so a repeated event does no harm and an unset sphere is skipped.
 */
#include "car/CollectRecCtrl.h"

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/physics/SphereCollider.h"

void CollectRecCtrl::Start() {
    EventManager::AddEvent(BuyBuffEvent, this, &CollectRecCtrl::DoGetBuff);
    EventManager::AddEvent(BuffOverEvent, this, &CollectRecCtrl::DoBuffOver);
}

void CollectRecCtrl::DoGetBuff(int type_) {
    if (type_ == PlayerState::kPickupBuff && collectCol) collectCol->SetRadius(kBoostRadius);
}

void CollectRecCtrl::DoBuffOver(int type_) {
    if (type_ == PlayerState::kPickupBuff && collectCol) collectCol->SetRadius(kNormalRadius);
}
