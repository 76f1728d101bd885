// The upgrade row of the saw speed: a plain BaseLevelCtrl under a type of its
// own, so the scene can tell the saw rows apart. Its key is still its keyId.
//
//   auto* row = obj->AddComponent<SawSpeedLevCtrl>();
//   row->keyId = "...";
#pragma once

#include "hud/BaseLevelCtrl.h"

class SawSpeedLevCtrl : public BaseLevelCtrl {};
