#include "scene/FarmScene.h"

#include "core/GameStartCtrl.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "scene/CarJoyStickPrefab.h"
#include "scene/LevelMapPrefab.h"
#include "scene/LevelTuftPrefab.h"

namespace {

// Components start in the order they are created, and every listener must be
// subscribed before the first map build: the start-up fetch comes first, the
// world and the car next, the views (whose loading screen starts the build)
// last.
void BuildStartUp(Scene& scene) {
    scene.CreateObject("GameStart")->AddComponent<GameStartCtrl>();
}

GameObject* BuildCanvas(Scene& scene) {
    GameObject* hud = scene.CreateObject("Hud");
    hud->AddComponent<CanvasScaler>();
    return hud;
}

}  // namespace

FarmScene BuildFarmScene(Scene& scene, NativeCallbacks& callbacks) {
    FarmScene farm;
    SetLevelLayerRules(scene.physics().layers());
    SetFarmyardLayerRules(scene.physics().layers());
    BuildStartUp(scene);

    farm.map = MakeLevelMapPrefab(scene, nullptr, {});
    farm.hud = BuildCanvas(scene);
    JoyStickCtrl* joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, farm.hud));
    farm.car = MakeCarPrefab(scene, nullptr, {.joyStick = joy});
    farm.carRoot = farm.car.root;
    farm.cameras = MakeCarCameraRigs(scene, nullptr, &farm.carRoot->transform());
    farm.yard = MakeFarmyardPrefab(scene, nullptr, {.carTouch = farm.car.touch});
    farm.ads = MakeAdsReceiverPrefab(scene, nullptr, callbacks);
    return farm;
}
