/*
 * Copies each button's local position once; a filled list or audit mode makes the call return
 * unchanged.
 */
#include "hud/BoxBtnctrl.h"

#include "core/StateData.h"
#include "platform/scene/Transform.h"

void BoxBtnctrl::DoChg() {
    if (StateData::GetAuditState() || !_posList.empty()) return;
    for (Transform* t : btnList) _posList.push_back(t->localPosition());
}
