// The bot's own driving numbers: how it lines up with a gate, how far it keeps
// from fences, how it lays its finger on the screen and when it thinks it is
// stuck. The farmyard's places come from the scene values (FarmyardSceneValues.h).
//
//   Vec3 lane{bot_tuning::kYardLaneX, 0.f, z};   // the free lane through the farmyard
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/ui/CanvasScaler.h"

namespace bot_tuning {

// --- the field ---
inline constexpr float kGateSlack = 0.5f;    // world units the lane may sit off a gate's centre
inline constexpr float kGateInside = 2.6f;   // world units past the fence where a gate is lined up
inline constexpr float kGateLinedUp = 0.6f;  // world units of x error allowed through a gate
// World units short of the fence where the car lines up with a gate: well clear
// for gates on the lane, hugging the fence for far gates, above the map house's zone.
inline constexpr float kGateOutsideNear = 1.8f;
inline constexpr float kGateOutsideFar = 0.65f;
inline constexpr float kFenceMargin = 0.95f;  // world units kept from the field's outline
inline constexpr float kLineStep = 0.5f;      // world units between the samples of a straight line

// --- the farmyard: a free lane between the map house and the upgrade barn ---
inline constexpr float kYardLaneX = -1.f;       // world x
inline constexpr float kYardLaneLowZ = 8.f;     // world z level with the sale zone
inline constexpr float kYardLaneBand = 1.f;     // world units off the lane that count as on it
inline constexpr float kFarGatePenalty = 30.f;  // world units added for a gate off the lane
inline constexpr float kFarGateX = 5.f;         // gates further than this from the lane are far

// --- the finger ---
inline const Vec2 kScreenCentre = CanvasScaler::ReferenceCentre();  // automation screen pixels
inline constexpr float kDragPx = 160.f;  // drag length; the knob's rim is 150

// --- reaching and giving up ---
inline constexpr float kReached = 0.6f;         // world units from a waypoint
inline constexpr float kStuckSeconds = 1.5f;    // without moving kStuckDistance
inline constexpr float kStuckDistance = 0.35f;  // world units
inline constexpr float kBackOffSeconds = 0.6f;
// Harvesting that cuts nothing for this long (crawling in grass too hard for the
// car, circling a tuft it cannot reach) gives up: sell, then shop.
inline constexpr double kCutStallSeconds = 20.0;
// Play with nothing cut, carried, sold or bought for this long ends the run.
inline constexpr double kGiveUpSeconds = 300.0;
inline constexpr float kTuftChaseSeconds = 4.f;  // then the tuft is passed over for a while
inline constexpr float kTuftSkipSeconds = 20.f;
inline constexpr float kSawReach = 1.2f;  // world units from the car's centre to the saws

}  // namespace bot_tuning
