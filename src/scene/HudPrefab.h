// The HUD canvas and every view of the game, built from the scene-set values
// of HudSceneValues.h. MakeHud builds the whole canvas "Hud" (drawn in child
// order, so the loading screen is on top); the single-view builders make one
// view under any parent, for tests that need only that view.
//
//   HudObjects hud = MakeHud(scene, {.levelCtrl = map, .moveCtrl = car});
//   hud.progressFill / hud.progressStars   -> LevlProCtrl's proImg and starList
//   hud.loadFill                           -> HayCapacityCtrl's proImg
//
// Main button paths (for scripts): Hud/UpgradeView/Window/Rows/Saw/sawNumLev/BuyBtn
// (pages Saw, Car, Trolley; buttons BuyBtn, AdBtn), Hud/UpgradeView/Window/Tabs/Tab1,
// Hud/UpgradeView/Window/CloseBtn, Hud/ShopView/Window/Content/Skin2/BuyBtn
// (SelectBtn, AdBtn), Hud/ShopView/Window/AdDiamondBtn, Hud/MapView/Scroll/Content/Map3/GoBtn,
// Hud/MapView/CloseBtn, Hud/BuffOffer/Window/DiamondBtn (AdBtn, CloseBtn),
// Hud/Buffs/Buff1/AdBtn, Hud/BoxView/Window/Boxes/Box0/Btn, Hud/BoxView/Window/Strip/Add2,
// Hud/BoxView/Window/CloseBtn, Hud/DoubleSale/Window/AdBtn (CloseBtn),
// Hud/DebugBtn, Hud/DebugView/Window/Plus (Minus, NextBtn, MoneyBtn, StartBtn, CloseBtn),
// Hud/SettingsBtn, Hud/SettingsView/Window/SoundBtn (MusicBtn, HapticsBtn, LanguageBtn,
// Agreement, CloseBtn), Hud/PauseView/Window/ResumeBtn.
#pragma once

#include <array>
#include <vector>

#include "platform/base/MathTypes.h"

class BaseLevelCtrl;
class BoxViewCtrl;
class BuffBtnCtrl;
class BuffShowItemCtrl;
class BuyBuffViewCtrl;
class CoinCtrl;
class DebugViewCtrl;
class DiamondCtrl;
class DoubleSaleViewCtrl;
class FeedbackCtrl;
class GameObject;
class GuideCtrl;
class LevelMapCtrl;
class LoadingViewCtrl;
class MapViewCtrl;
class MenuBtnCtrl;
class MoveCtrl;
class Scene;
class PauseCtrl;
class SettingsViewCtrl;
class SaveNoticeCtrl;
class ShopViewCtrl;
class SoundCtrl;
class SoundPlayer;
class StartBtnCtrl;
class TipsCtrl;
class UiButton;
class UiImage;
class UiLabel;
class UpSkillLevelCtrl;
class ViewStackCtrl;

struct HudRefs {
    LevelMapCtrl* levelCtrl = nullptr;  // the loading screen builds the first map with it
    MoveCtrl* moveCtrl = nullptr;       // the debug panel reads and tunes it
    GameObject* carRoot = nullptr;      // the guide's arrow floats over it; the engine follows it
    SoundPlayer* sounds = nullptr;      // null: a silent game
};

struct HudObjects {
    GameObject* canvas = nullptr;
    CoinCtrl* coin = nullptr;
    DiamondCtrl* diamond = nullptr;
    TipsCtrl* tips = nullptr;
    SaveNoticeCtrl* saveNotice = nullptr;
    UiImage* progressFill = nullptr;
    std::vector<GameObject*> progressStars;
    UiImage* loadFill = nullptr;
    UiLabel* loadText = nullptr;  // count/capacity over the load bar
    BuffBtnCtrl* buffGroup = nullptr;
    std::array<BuffShowItemCtrl*, 5> buffItems{};  // buff types 1..5
    UpSkillLevelCtrl* upgrade = nullptr;
    std::vector<BaseLevelCtrl*> rows;
    MenuBtnCtrl* tabs = nullptr;
    ShopViewCtrl* shop = nullptr;
    MapViewCtrl* mapView = nullptr;
    BuyBuffViewCtrl* buffOffer = nullptr;
    DoubleSaleViewCtrl* doubleSale = nullptr;
    BoxViewCtrl* box = nullptr;
    DebugViewCtrl* debug = nullptr;
    StartBtnCtrl* start = nullptr;
    LoadingViewCtrl* loading = nullptr;
    GuideCtrl* guide = nullptr;
    FeedbackCtrl* feedback = nullptr;
    SettingsViewCtrl* settings = nullptr;
    PauseCtrl* pause = nullptr;
    ViewStackCtrl* views = nullptr;  // the open views in order; Escape
    SoundCtrl* sound = nullptr;
};

HudObjects MakeHud(Scene& scene, const HudRefs& refs);

// --- one part under `parent` (a canvas or any UI object) ---
void MakeHudTopBar(Scene& scene, GameObject* parent, HudObjects& out);
TipsCtrl* MakeHudTips(Scene& scene, GameObject* parent);
SaveNoticeCtrl* MakeHudSaveNotice(Scene& scene, GameObject* parent);
void MakeHudBuffs(Scene& scene, GameObject* parent, HudObjects& out);
UpSkillLevelCtrl* MakeUpgradeView(Scene& scene, GameObject* parent, HudObjects* out = nullptr);
ShopViewCtrl* MakeShopView(Scene& scene, GameObject* parent);
GameObject* MakeShopRow(Scene& scene, GameObject* content);
BuyBuffViewCtrl* MakeBuffOfferView(Scene& scene, GameObject* parent);
DoubleSaleViewCtrl* MakeDoubleSaleView(Scene& scene, GameObject* parent);
BoxViewCtrl* MakeBoxView(Scene& scene, GameObject* parent);
DebugViewCtrl* MakeDebugView(Scene& scene, GameObject* parent, MoveCtrl* move, CoinCtrl* coin,
                             StartBtnCtrl** start = nullptr);
MapViewCtrl* MakeMapView(Scene& scene, GameObject* parent);
GameObject* MakeMapItem(Scene& scene, GameObject* content);
// The rewards layer (coins flying, "+N", bursts); needs the counters, rows and stars made.
FeedbackCtrl* MakeFeedbackLayer(Scene& scene, GameObject* parent, const HudObjects& hud);
// The settings view ("SettingsView") and the gear button "SettingsBtn" that opens it.
SettingsViewCtrl* MakeSettingsView(Scene& scene, GameObject* parent);
UiButton* MakeSettingsButton(Scene& scene, GameObject* parent);
// The first-run guide: its hint under "Guide", its arrow a world object over refs.carRoot.
GuideCtrl* MakeGuide(Scene& scene, GameObject* parent, const HudRefs& refs);
LoadingViewCtrl* MakeLoadingView(Scene& scene, GameObject* parent, LevelMapCtrl* levelCtrl);
PauseCtrl* MakePauseView(Scene& scene, GameObject* parent);
// On the canvas, once every view of `hud` is built.
ViewStackCtrl* MakeViewStack(Scene& scene, HudObjects& hud);
SoundCtrl* MakeSoundCtrl(HudObjects& hud, SoundPlayer* sounds, GameObject* car);
