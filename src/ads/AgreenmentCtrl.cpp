/*
 * Passes the agreement button's click straight on to the ad bridge.
 */
#include "ads/AgreenmentCtrl.h"

#include "ads/AdCtrl.h"

void AgreenmentCtrl::OpenAgreenmentView() {
    AdCtrl::showAgreetment();
}
