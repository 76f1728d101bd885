// The upgrade row of the saw prongs: a plain BaseLevelCtrl under a type of its
// own, so the scene can tell the saw rows apart. Its key is still its keyId.
//
//   auto* row = obj->AddComponent<SawProngsLevCtrl>();
//   row->keyId = "...";
#pragma once

#include "hud/BaseLevelCtrl.h"

class SawProngsLevCtrl : public BaseLevelCtrl {};
