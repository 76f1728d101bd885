#include "hud/SawSpeedLevCtrl.h"
