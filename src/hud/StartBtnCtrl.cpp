#include "hud/StartBtnCtrl.h"

#include "platform/Log.h"

void StartBtnCtrl::DoStart() {
    log().Write("-------------start-----------");
}
