#include "scene/FarmScene.h"

#include "car/CameraPullCtrl.h"
#include "car/CollectCtrl.h"
#include "car/HayCapacityCtrl.h"
#include "car/MoveCtrl.h"
#include "core/GameStartCtrl.h"
#include "level/LevlProCtrl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "scene/CarJoyStickPrefab.h"
#include "scene/LevelMapPrefab.h"
#include "scene/LevelSceneValues.h"
#include "scene/LevelTuftPrefab.h"

namespace {

// Components start in the order they are created: the start-up fetch first,
// the world and the car next, the HUD and views last. The loading screen runs
// the first map build in its first Update, after every Start of the launch
// frame, so every listener of "MapSetOverEvent" and "MoveStateEvent" is in.
void BuildStartUp(Scene& scene) {
    scene.CreateObject("GameStart")->AddComponent<GameStartCtrl>();
}

// The bars of the top bar get the components that fill them.
void ConnectBars(FarmScene& farm) {
    farm.progress = farm.hud.progressFill->gameObject().AddComponent<LevlProCtrl>();
    farm.progress->proImg = farm.hud.progressFill;
    farm.progress->starList = farm.hud.progressStars;
    farm.progress->scoreNeedList.assign(level_scene::kScoreNeedList.begin(),
                                        level_scene::kScoreNeedList.end());
    farm.load = farm.hud.loadFill->gameObject().AddComponent<HayCapacityCtrl>();
    farm.load->proImg = farm.hud.loadFill;
    farm.load->capText = farm.hud.loadText;
}

}  // namespace

FarmScene BuildFarmScene(Scene& scene, NativeCallbacks& callbacks) {
    FarmScene farm;
    SetLevelLayerRules(scene.physics().layers());  // the car and the farmyard set theirs
    BuildStartUp(scene);

    farm.map = MakeLevelMapPrefab(scene, nullptr, {});
    farm.car = MakeCarPrefab(scene, nullptr, {});
    farm.cameras = MakeCarCameraRigs(scene, nullptr, &farm.car.root->transform());
    farm.cameras.pull->layout = farm.car.collect->layout;
    farm.yard = MakeFarmyardPrefab(scene, nullptr, {.carTouch = farm.car.touch});
    farm.ads = MakeAdsReceiverPrefab(scene, nullptr, callbacks);

    // The joystick's own canvas comes first, so the HUD and the views draw over it.
    farm.car.move->joyStick = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
    farm.hud = MakeHud(scene, {.levelCtrl = farm.map,
                               .moveCtrl = farm.car.move,
                               .carRoot = farm.car.root,
                               .agreement = farm.ads.agreement});
    ConnectBars(farm);
    return farm;
}
