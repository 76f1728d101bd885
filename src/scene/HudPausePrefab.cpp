// The pause card, the order of the open views for Escape, and the game's
// sounds: the parts of the HUD that stand over every view.
#include "hud/BoxViewCtrl.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
#include "hud/PauseCtrl.h"
#include "hud/SettingsViewCtrl.h"
#include "hud/ShopViewCtrl.h"
#include "hud/SoundCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
#include "hud/ViewStackCtrl.h"
#include "level/LoadingViewCtrl.h"
#include "level/MapViewCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

namespace {

// Yields null when the path or its button is not found, and nothing reports it. The paths
// therefore have to follow the object names given where each view is built.
UiButton* CloseOf(Scene& scene, const char* path) {
    GameObject* o = scene.Find(path);
    return o ? o->GetComponent<UiButton>() : nullptr;
}

// The pointer is captured as it is when this is called, so a view stored in `hud` later would not
// be noticed. A null view simply counts as not shown.
template <class View>
std::function<bool()> ShownOf(View* view) {
    return [view] { return view && view->shown(); };
}

}  // namespace

// Builds the pause card with a single way out, the resume button, and leaves it hidden.
PauseCtrl* MakePauseView(Scene& scene, GameObject* parent) {
    GameObject* view = ScreenRect(scene, parent, "PauseView");
    auto* pause = view->AddComponent<PauseCtrl>();
    const Vec2 size{kPopup.x, 520.f};
    GameObject* window = ViewWindow(scene, view, size, "暂停");
    Label(scene, window, "Text", {700.f, 90.f}, {0.f, 40.f}, "游戏已暂停", kFont, kTextDark);
    Button(scene, window, "ResumeBtn", kWideBtn, {0.f, -140.f}, kCoinBtn, "继续",
           [pause] { pause->Resume(); });
    // Done last, once the window and its button are in place.
    view->SetActive(false);
    return pause;
}

// Must run after all the views are made: it takes their pointers from `hud` and finds their close
// buttons by path. The paths also need the canvas object to be called "Hud". Each entry pairs a
// name with a test for being shown and a button to close it.
ViewStackCtrl* MakeViewStack(Scene& scene, HudObjects& hud) {
    auto* stack = hud.canvas->AddComponent<ViewStackCtrl>();
    stack->pause = hud.pause;
    // The loading screen has no close button, so it is registered with none.
    stack->Add("loading", ShownOf(hud.loading), nullptr);
    stack->Add("upgrade", ShownOf(hud.upgrade), CloseOf(scene, "Hud/UpgradeView/Window/CloseBtn"));
    stack->Add("shop", ShownOf(hud.shop), CloseOf(scene, "Hud/ShopView/Window/CloseBtn"));
    // This path has no "Window" part because MakeMapView puts its close button directly on the
    // view.
    stack->Add("map", ShownOf(hud.mapView), CloseOf(scene, "Hud/MapView/CloseBtn"));
    stack->Add("buffOffer", ShownOf(hud.buffOffer),
               CloseOf(scene, "Hud/BuffOffer/Window/CloseBtn"));
    stack->Add("box", ShownOf(hud.box), CloseOf(scene, "Hud/BoxView/Window/CloseBtn"));
    stack->Add("doubleSale", ShownOf(hud.doubleSale),
               CloseOf(scene, "Hud/DoubleSale/Window/CloseBtn"));
    stack->Add("debug", ShownOf(hud.debug), CloseOf(scene, "Hud/DebugView/Window/CloseBtn"));
    stack->Add("settings", ShownOf(hud.settings),
               CloseOf(scene, "Hud/SettingsView/Window/CloseBtn"));
    return stack;
}

// The controller lives on the canvas object, not on a view, so hiding a view does not deactivate
// it. The canvas must exist already; the player and the car are only stored here.
SoundCtrl* MakeSoundCtrl(HudObjects& hud, SoundPlayer* sounds, GameObject* car) {
    auto* sound = hud.canvas->AddComponent<SoundCtrl>();
    sound->sounds = sounds;
    sound->car = car;
    return sound;
}
