#include "scene/FarmScene.h"

#include <memory>
#include <vector>

#include "ads/AdCtrl.h"
#include "car/BuildingTouchCtrl.h"
#include "car/CameraPullCtrl.h"
#include "car/CollectCtrl.h"
#include "car/HayCapacityCtrl.h"
#include "car/MoveCtrl.h"
#include "core/GameStartCtrl.h"
#include "hud/BoxViewCtrl.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
#include "hud/GuideCtrl.h"
#include "hud/SettingsViewCtrl.h"
#include "hud/ShopViewCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
#include "level/LevlProCtrl.h"
#include "level/LoadingViewCtrl.h"
#include "level/MapViewCtrl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiWorldAnchor.h"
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

template <class View>
void HoldWhileShown(MoveHolds& holds, const char* name, const View* view) {
    if (view) holds.Add(name, [view] { return view->shown(); });
}

// The car stands still while any view, the loading screen, a held
// interstitial or a rewarded video is up; the zones that open views wait for
// the same holds.
void HoldTheCar(FarmScene& farm) {
    MoveHolds& holds = farm.car.move->holds;
    const HudObjects& h = farm.hud;
    HoldWhileShown(holds, "loading", h.loading);
    HoldWhileShown(holds, "upgrade", h.upgrade);
    HoldWhileShown(holds, "shop", h.shop);
    HoldWhileShown(holds, "map", h.mapView);
    HoldWhileShown(holds, "buffOffer", h.buffOffer);
    HoldWhileShown(holds, "box", h.box);
    HoldWhileShown(holds, "doubleSale", h.doubleSale);
    HoldWhileShown(holds, "debug", h.debug);
    HoldWhileShown(holds, "settings", h.settings);
    holds.Add("interstitial", [] { return AdCtrl::isAdStand(); });
    holds.Add("video", [] { return AdCtrl::isVideoShow(); });
    if (farm.car.touch) farm.car.touch->holds = &holds;
    if (h.guide) h.guide->move = farm.car.move;  // the hint waits while the car is held
}

// The HUD's panels over the game: a zone's label that meets one is not drawn,
// so none shows through the hint, the bars, the buff column or the buttons.
void KeepWorldLabelsClearOfTheHud(FarmScene& farm) {
    if (!farm.yard.zoneLabels || !farm.hud.canvas) return;
    std::vector<const UiRect*> panels;
    auto add = [&panels](const GameObject* o) {
        if (const UiRect* r = o ? o->GetComponent<UiRect>() : nullptr) panels.push_back(r);
    };
    for (const char* group : {"TopBar", "Buffs"})
        if (const GameObject* g = farm.hud.canvas->Find(group))
            for (const GameObject* item : g->children()) add(item);
    for (const char* path : {"Guide/Hint", "Tips", "SaveNotice/Banner", "DebugBtn", "SettingsBtn"})
        add(farm.hud.canvas->Find(path));
    std::vector<UiWorldAnchor*> anchors;
    farm.yard.zoneLabels->GetComponentsInChildren(anchors, true);
    const auto shared = std::make_shared<const UiPanelSet>(std::move(panels));
    for (UiWorldAnchor* anchor : anchors) anchor->keepClearOf = shared;
}

}  // namespace

FarmScene BuildFarmScene(Scene& scene, NativeCallbacks& callbacks, SoundPlayer* sounds) {
    FarmScene farm;
    SetLevelLayerRules(scene.physics().layers());  // the car and the farmyard set theirs
    BuildStartUp(scene);

    farm.map = MakeLevelMapPrefab(scene, nullptr, {});
    farm.puffs = MakeHayPuffsPrefab(scene, nullptr);
    farm.car = MakeCarPrefab(scene, nullptr, {});
    farm.cameras = MakeCarCameraRigs(scene, nullptr, &farm.car.root->transform());
    farm.cameras.pull->layout = farm.car.collect->layout;
    farm.yard = MakeFarmyardPrefab(
        scene, nullptr,
        {.carTouch = farm.car.touch, .car = &farm.car.root->transform(), .map = farm.map});
    farm.ads = MakeAdsReceiverPrefab(scene, nullptr, callbacks);

    // The joystick's own canvas comes first, so the HUD and the views draw over it.
    farm.car.move->joyStick = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
    farm.hud = MakeHud(scene, {.levelCtrl = farm.map,
                               .moveCtrl = farm.car.move,
                               .carRoot = farm.car.root,
                               .sounds = sounds});
    ConnectBars(farm);
    HoldTheCar(farm);
    KeepWorldLabelsClearOfTheHud(farm);
    return farm;
}
