#include "car/CollectRecCtrl.h"

#include "core/EventManager.h"
#include "platform/SphereCollider.h"

namespace {
constexpr int kPickupBuffType = 3;
}

void CollectRecCtrl::Start() {
    EventManager::AddEvent("BuyBuffEvent", this, &CollectRecCtrl::DoGetBuff);
    EventManager::AddEvent("BuffOverEvent", this, &CollectRecCtrl::DoBuffOver);
}

void CollectRecCtrl::DoGetBuff(int type_) {
    if (type_ == kPickupBuffType && collectCol) collectCol->SetRadius(kBoostRadius);
}

void CollectRecCtrl::DoBuffOver(int type_) {
    if (type_ == kPickupBuffType && collectCol) collectCol->SetRadius(kNormalRadius);
}
