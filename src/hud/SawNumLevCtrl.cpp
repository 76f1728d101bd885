#include "hud/SawNumLevCtrl.h"
