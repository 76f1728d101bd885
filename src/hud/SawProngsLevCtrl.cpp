#include "hud/SawProngsLevCtrl.h"
