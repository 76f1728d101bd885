/*
 * Shows its object outside audit mode and hides it inside, at start and on every JsonGetEvent.
 */
#include "hud/BuffBtnCtrl.h"

#include "core/GameEvents.h"
#include "core/StateData.h"
#include "platform/scene/GameObject.h"

void BuffBtnCtrl::Start() {
    EventManager::AddEvent(JsonGetEvent, this, &BuffBtnCtrl::DoByJson);
    DoByJson();
}

void BuffBtnCtrl::DoByJson() {
    gameObject().SetActive(!StateData::GetAuditState());
}
