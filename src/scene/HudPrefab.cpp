// The whole HUD canvas, in drawing order: the bars first, the views over
// them, the tip over the views, the loading screen over them and the pause
// card over everything.
#include "scene/HudPrefab.h"

#include "car/MoveCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/SettingsViewCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;

HudObjects MakeHud(Scene& scene, const HudRefs& refs) {
    HudObjects hud;
    hud.canvas = scene.CreateObject("Hud");
    hud.canvas->AddComponent<CanvasScaler>();
    MakeHudTopBar(scene, hud.canvas, hud);
    MakeHudBuffs(scene, hud.canvas, hud);
    hud.guide = MakeGuide(scene, hud.canvas, refs);
    UiButton* debugBtn = hud_ui::Button(scene, hud.canvas, "DebugBtn", {120.f, 70.f}, kDebugBtnPos,
                                        Vec4(1.f, 1.f, 1.f, 0.25f), "DBG", {});
    hud_ui::Pin(&debugBtn->gameObject(), kOverBannerLeft);
    UiButton* gear = MakeSettingsButton(scene, hud.canvas);
    hud.upgrade = MakeUpgradeView(scene, hud.canvas, &hud);
    hud.shop = MakeShopView(scene, hud.canvas);
    hud.mapView = MakeMapView(scene, hud.canvas);
    hud.buffOffer = MakeBuffOfferView(scene, hud.canvas);
    hud.doubleSale = MakeDoubleSaleView(scene, hud.canvas);
    hud.box = MakeBoxView(scene, hud.canvas);
    hud.debug = MakeDebugView(scene, hud.canvas, refs.moveCtrl, hud.coin, &hud.start);
    DebugViewCtrl* debug = hud.debug;
    debugBtn->Bind([debug] { debug->DoOpen(); });
    hud.settings = MakeSettingsView(scene, hud.canvas);
    SettingsViewCtrl* settings = hud.settings;
    gear->Bind([settings] { settings->OpenView(); });
    // The rewards fly over the views (an upgrade bought bursts on its row).
    hud.feedback = MakeFeedbackLayer(scene, hud.canvas, hud);
    hud.tips = MakeHudTips(scene, hud.canvas);
    hud.saveNotice = MakeHudSaveNotice(scene, hud.canvas);
    hud.loading = MakeLoadingView(scene, hud.canvas, refs.levelCtrl);
    hud.pause = MakePauseView(scene, hud.canvas);
    hud.views = MakeViewStack(scene, hud);
    hud.sound = MakeSoundCtrl(hud, refs.sounds, refs.carRoot);
    return hud;
}
