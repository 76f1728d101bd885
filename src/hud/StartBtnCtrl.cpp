/*
 * Writes one fixed line to the log on each DoStart.
 */
#include "hud/StartBtnCtrl.h"

#include "platform/base/Log.h"

void StartBtnCtrl::DoStart() {
    log().Write("-------------start-----------");
}
