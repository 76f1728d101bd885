// The farm scene: builds every object of the game from the scene-set values,
// in the launch order, so that the window, the headless runner and the bot run
// the very same scene.
//
//   FarmScene farm = BuildFarmScene(scene, nativeCallbacks);
//   farm.car.move->GetNowSpeed();            // the car's driving component
//
// The struct only points into the scene, which owns everything.
#pragma once

#include "scene/AdsReceiverPrefab.h"
#include "scene/CarCameraPrefab.h"
#include "scene/CarPrefab.h"
#include "scene/FarmyardPrefab.h"
#include "scene/HudPrefab.h"

class GameObject;
class HayCapacityCtrl;
class HayPuffCtrl;
class LevelMapCtrl;
class LevlProCtrl;
class NativeCallbacks;
class Scene;
class SoundPlayer;

struct FarmScene {
    CarParts car;
    CarCameraRigs cameras;
    LevelMapCtrl* map = nullptr;
    HayPuffCtrl* puffs = nullptr;  // the puff where a bale lands
    FarmyardParts yard;
    AdsReceiverParts ads;
    HudObjects hud;
    LevlProCtrl* progress = nullptr;  // on the HUD's progress bar
    HayCapacityCtrl* load = nullptr;  // on the HUD's load bar
};

// `sounds` null: the game raises no sound (tests of other parts).
FarmScene BuildFarmScene(Scene& scene, NativeCallbacks& callbacks, SoundPlayer* sounds = nullptr);
