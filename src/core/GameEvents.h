// Every event of the game, with its exact name on the bus and its payload type.
// Subscribe and dispatch through these, so a wrong payload does not compile and
// a misspelt name is a compile error instead of a silent nothing:
//
//   EventManager::AddEvent(ShowTipsEvent, this, &TipsCtrl::ShowTips);
//   EventManager::DispatchEvent(ShowTipsEvent, std::string("金币不足"));
//
// Beside each: who sends it -> who listens. The names stay the bus's names, so
// the automation `dispatch` command reaches the same listeners by name.
#pragma once

#include <string>

#include "core/EventManager.h"
#include "platform/base/MathTypes.h"

class HayCtrl;
class JoyStickCtrl;

// ---- car and driving ----
// false: views that open, the "Map" zone, a stand-mode interstitial; true: views that close
//   -> MoveCtrl.ChgMoveState (may touches steer the car), GuideCtrl.ChgMoveState
inline constexpr Event<bool> MoveStateEvent{"MoveStateEvent"};
// MoveCtrl.OnFingerDown while steering is allowed -> OneWheelCtrl.DoRoll
inline constexpr Event<JoyStickCtrl*> MoveStartEvent{"MoveStartEvent"};
// MoveCtrl.OnFingerUp -> OneWheelCtrl.RollOver
inline constexpr Event<> MoveEndEvent{"MoveEndEvent"};
// BuildingTouchCtrl on the "UpLevel" and "Shop" zones, the parking spot ->
// MoveCtrl.BuildingTouchMove
inline constexpr Event<Vec3> BuildingTouchMoveEvent{"BuildingTouchMoveEvent"};
// false: MoveCtrl.BuildingTouchMove, the "Map" zone; true: map view, shop, upgrade panel closing
//   -> CameraCtrl.DoCameraChg (true: the main camera leads)
inline constexpr Event<bool> CameraChgEvent{"CameraChgEvent"};

// ---- grass, maps and loading ----
// GrassCtrl when a saw touches a tuft, 1 -> LevlProCtrl.DoProChg
inline constexpr Event<int> ScoreChgEvent{"ScoreChgEvent"};
// GrassCtrl, the tuft's world position -> DropCtrl.ShowDrop
inline constexpr Event<Vec3> GrassCleanEvent{"GrassCleanEvent"};
// MapItemCtrl.GoBtnClick, DebugViewCtrl.GoNextLevel, the bot; the map level (-1: current)
//   -> LevelMapCtrl.GetMapInfo, LevlProCtrl.DoMapChg, HayCapacityCtrl.DoMapChg,
//      MapViewCtrl.DoMapChg, BuildingTouchCtrl.CleanCollect, TrollyCollectCtrl.CleanCollect
inline constexpr Event<int> MapChgEvent{"MapChgEvent"};
// LevelMapCtrl.SetMap after all cells are laid out
//   -> LevlProCtrl.SetNewMapInfo, TrolleyMoveCtrl.DoReset, LoadingViewCtrl.DoMapSetOver,
//      GuideCtrl.DoMapSetOver
inline constexpr Event<> MapSetOverEvent{"MapSetOverEvent"};
// a map cell's planting sequence at its last position
//   -> LoadingViewCtrl.LaterClose, TrolleyMoveCtrl.DoReReset
inline constexpr Event<> GrassSetOverEvent{"GrassSetOverEvent"};
// MapItemCtrl.GoBtnClick, the bot -> LoadingViewCtrl.OpenView
inline constexpr Event<> LoadingStartEvent{"LoadingStartEvent"};
// a map cell's planting sequence, nowNum_ and maxNum_ -> LoadingViewCtrl.ChgProValue
inline constexpr Event<int, int> LoadingChgEvent{"LoadingChgEvent"};
// LoadingViewCtrl.CloseView -> none
inline constexpr Event<> LoadingOverEvent{"LoadingOverEvent"};
// LevlProCtrl.DoProChg on a map's first star, after gameLevel rose -> none
inline constexpr Event<> GameLevelUpEvent{"GameLevelUpEvent"};
// LevlProCtrl.DoProChg after a star's prize, the star 1..3 -> FeedbackCtrl.DoStarGet
inline constexpr Event<int> StarGetEvent{"StarGetEvent"};

// ---- farmyard, hay and trolley ----
// BuildingTouchCtrl, bales held by the car -> HayCapacityCtrl.DoProChg, CameraPullCtrl.DoCapChg,
//   GuideCtrl.DoCapChg
inline constexpr Event<int> CapChgEvent{"CapChgEvent"};
// TrollyCollectCtrl.AddSaleHay when the trolley is full
//   -> BuildingTouchCtrl.DoStopMoveHay, TrolleyMoveCtrl.DoStartMove
inline constexpr Event<> TrolleyFullEvent{"TrolleyFullEvent"};
// BuildingTouchCtrl leaving "TrollyCollect" with the trolley unlocked ->
// TrolleyMoveCtrl.DoStartMove
inline constexpr Event<> TrollyViewOutEvent{"TrollyViewOutEvent"};

// CollectCtrl when a bale lands on the car -> SoundCtrl
inline constexpr Event<> HayOnCarEvent{"HayOnCarEvent"};
// GrassCtrl.DoDrop, the bale just thrown -> HayPuffCtrl.DoHayThrow (watches it land)
inline constexpr Event<HayCtrl*> HayThrowEvent{"HayThrowEvent"};
// a bale's world position as it lands: on the ground (HayPuffCtrl, seeing a thrown bale
//   come down), on the car (CollectCtrl) -> HayPuffCtrl.DoHayLand (a puff of dust and hay)
inline constexpr Event<Vec3> HayLandEvent{"HayLandEvent"};
// BuildingTouchCtrl and TrollyCollectCtrl on each sale -> SoundCtrl
inline constexpr Event<> HaySoldEvent{"HaySoldEvent"};

// ---- money and diamonds ----
// purchases (minus), boxes, sales, the second star, the debug button; the change
//   -> CoinCtrl.DoMoneyChg, FeedbackCtrl.DoMoneyChg
inline constexpr Event<float> MoneyChgEvent{"MoneyChgEvent"};
// CoinCtrl.DoMoneyChg, the new total -> BaseLevelCtrl.DoMoneyChg
inline constexpr Event<float> MoneyChgOverEvent{"MoneyChgOverEvent"};
// buff and skin purchases (minus), the third star, the shop's video, the debug button
//   -> DiamondCtrl.DoDiamondChg
inline constexpr Event<int> DiamondChgEvent{"DiamondChgEvent"};

// ---- upgrades and buffs ----
// BaseLevelCtrl.DoMyLevUp and DoUpLev, the upgrade key (core/BaseDataInfo.h)
//   -> SawLevelCtrl, SawOneProngsLevCtrl, WheelLevelCtrl, HayCapacityCtrl, FeedbackCtrl
inline constexpr Event<std::string> UpLevelEvent{"UpLevelEvent"};
// BuildingTouchCtrl (locked trolley, type 5), DropBuffCtrl (the pickup's type)
//   -> BuyBuffViewCtrl.OpenBuffView
inline constexpr Event<int> ShowBuffViewEvent{"ShowBuffViewEvent"};
// BuildingTouchCtrl, DropBuffCtrl, DropCtrl.BuffShowOver -> BuyBuffViewCtrl.OnClose
inline constexpr Event<> CloseBuffViewEvent{"CloseBuffViewEvent"};
// BuyBuffViewCtrl.OnClose when the offer was shown, always 0 -> none
inline constexpr Event<int> CloseBuffEvent{"CloseBuffEvent"};
// BuyBuffViewCtrl.GetBuff, BuffShowItemCtrl.BuyBuff; the buff type
//   -> BuffShowItemCtrl, CollectRecCtrl, HayCapacityCtrl, SawLevelCtrl,
//      SawOneProngsLevCtrl, DropCtrl.BuffShowOver
inline constexpr Event<int> BuyBuffEvent{"BuyBuffEvent"};
// BuffShowItemCtrl.StopCountDown, the buff type
//   -> CollectRecCtrl, HayCapacityCtrl, SawLevelCtrl, SawOneProngsLevCtrl
inline constexpr Event<int> BuffOverEvent{"BuffOverEvent"};

// ---- views, boxes and shop ----
// BuildingTouchCtrl on the "UpLevel" zone -> UpSkillLevelCtrl.OpenView, GuideCtrl
inline constexpr Event<> UpSkillLevelShowEvent{"UpSkillLevelShowEvent"};
// BuildingTouchCtrl on the "Shop" zone -> ShopViewCtrl.OpenView
inline constexpr Event<> ShopShowEvent{"ShopShowEvent"};
// BuildingTouchCtrl on the "Map" zone -> MapViewCtrl.OpenView
inline constexpr Event<> MapShowEvent{"MapShowEvent"};
// AdCtrl.showBoxRewardView -> BoxViewCtrl.OpenView
inline constexpr Event<> OpenBoxViewEvent{"OpenBoxViewEvent"};
// BoxCellCtrl.DoOpenBox, the cell index -> BoxViewCtrl.DoCellOpen
inline constexpr Event<int> OpenBoxEvent{"OpenBoxEvent"};
// ShopItemCtrl.BuySkin, the skin id -> ShopViewCtrl.DoBuyChg
inline constexpr Event<int> skinBuyEvent{"skinBuyEvent"};
// ShopItemCtrl.SelectBtnClick, the skin id -> ShopViewCtrl.DoSelectChg, SkinCtrl.ChgSkin
inline constexpr Event<int> skinSelectEvent{"skinSelectEvent"};
// nothing in the game (automation `dispatch` only) -> DoubleSaleViewCtrl.OpenView
inline constexpr Event<> ShowDoubleSaleViewEvent{"ShowDoubleSaleViewEvent"};
// nothing in the game (automation `dispatch` only) -> DebugViewCtrl.DoOpen
inline constexpr Event<> DebugShowEvent{"DebugShowEvent"};

// ViewStackCtrl when a view opens, the view's name -> SoundCtrl
inline constexpr Event<std::string> ViewOpenEvent{"ViewOpenEvent"};
// PauseCtrl, true while the game is paused -> SoundCtrl.DoPauseChg, the session's clock
inline constexpr Event<bool> PauseChgEvent{"PauseChgEvent"};

// ---- tips, configuration ----
// purchases, the full car, a new level, the map list, the shop, a failed ad; the text
//   -> TipsCtrl.ShowTips
inline constexpr Event<std::string> ShowTipsEvent{"ShowTipsEvent"};
// HttpCtrl after it stored the configuration
//   -> BuffBtnCtrl.DoByJson, DropCtrl.DoGetJson, VideoAdCtrl.DoJosnGet
inline constexpr Event<> JsonGetEvent{"JsonGetEvent"};
// HttpCtrl after the region lookup -> VideoAdCtrl.DoCityJosnGet
inline constexpr Event<> CityJsonGetEvent{"CityJsonGetEvent"};

// ---- settings ----
// GameSettings, every setter after it saved -> LangTextCtrl.Apply, BaseLevelCtrl,
//   GuideCtrl, SettingsViewCtrl: what draws text or plays sound, music or vibration
inline constexpr Event<> SettingsChgEvent{"SettingsChgEvent"};
