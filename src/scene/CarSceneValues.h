// Scene-set numbers of the harvester car, its joystick and its camera rigs:
// where things stand, how large they are, how many sets of saws, wheels and
// bodies the car carries. The shop reads kSkinCount and kSkinBodyColors.
//
//   MakeCarPrefab(scene, nullptr, CarPrefabValues{});   // a car at kCarStart
#pragma once

#include <array>

#include "platform/base/MathTypes.h"

namespace car_scene {

// --- the car ---
inline const Vec3 kCarStart{0.f, 0.f, 10.f};           // world, in the farmyard
inline constexpr float kControllerRadius = 0.6f;       // world units
inline constexpr float kControllerHeight = 1.2f;       // world units
inline const Vec3 kZoneTriggerHalf{0.6f, 0.5f, 0.9f};  // meets the farmyard zones
inline constexpr float kPickupRadius = 2.4f;           // world units, outside the pickup boost
inline const Vec3 kLoadBedPos{0.f, 0.9f, -0.62f};      // local to the model
inline const Vec3 kShadeSize{1.7f, 1.f, 2.6f};         // the soft shade on the ground under the car
inline constexpr float kShadeY = 0.03f;
inline const Vec4 kShadeColor{0.05f, 0.08f, 0.02f, 0.45f};
inline const Vec3 kExhaustTop{0.36f, 1.32f, -0.36f};  // the smoke leaves here, local to the model

// --- physics layers (the field's grass and hay layers are 8 and 9) ---
inline constexpr int kCarLayer = 10;     // controller, body and the zone trigger
inline constexpr int kKnifeLayer = 11;   // the saw blades
inline constexpr int kPickupLayer = 12;  // the pickup sphere

// --- skins: one body per skin id; skin 0 is free ---
inline constexpr int kSkinCount = 4;
inline const std::array<Vec4, kSkinCount> kSkinBodyColors{{
    {0.85f, 0.20f, 0.15f, 1.f},  // 0 farm red
    {0.20f, 0.45f, 0.85f, 1.f},  // 1 sky blue
    {0.95f, 0.75f, 0.15f, 1.f},  // 2 harvest yellow
    {0.25f, 0.65f, 0.30f, 1.f},  // 3 meadow green
}};
// The names the shop shows (Chinese; the text table has their English).
inline const std::array<const char*, kSkinCount> kSkinNames{"农场红", "天空蓝", "丰收黄", "草地绿"};

// --- saws: one blade set per saw-count level, one mesh per prongs level ---
inline constexpr int kSawSetCount = 21;       // levels 0..20
inline constexpr int kSawLevelsPerBlade = 5;  // one more blade every 5 levels
inline constexpr int kProngsLevelCount = 21;  // levels 0..20
inline constexpr int kBaseProngs = 4;         // prongs of level 0
inline constexpr float kSawFrontZ = 1.2f;     // local to the model
inline constexpr float kSawY = 0.15f;
inline constexpr float kBladeSpacing = 0.9f;  // world units between blades
inline constexpr float kBladeHalf = 0.45f;    // trigger half size of one blade
inline constexpr int kChaffPerCut = 5;        // bits of straw a blade throws up at each cut tuft
inline const Vec4 kChaffColor{0.88f, 0.8f, 0.42f, 0.9f};
inline constexpr float kHeaderMargin = 1.0f;  // the header's width past the outer blades' centres
inline const Vec3 kReelPos{0.f, 0.5f, 0.3f};  // local to the header
inline constexpr float kReelRadius = 0.2f;
inline const Vec4 kHeaderColor{0.5f, 0.52f, 0.55f, 1.f};
inline const Vec4 kReelColor{0.95f, 0.72f, 0.15f, 1.f};

// --- wheels: one set per car-speed level ---
inline constexpr int kWheelSetCount = 10;           // levels 0..9
inline constexpr int kBaseSpokes = 3;               // spokes of level 0
inline const Vec3 kWheelOffset{0.65f, 0.f, 0.55f};  // |x|, y, |z| of the four wheels
inline constexpr float kWheelSize = 0.5f;
inline const Vec4 kHubColor{0.86f, 0.82f, 0.7f, 1.f};  // the hub's paint; the tyre is its own

// --- joystick, in canvas units ---
inline constexpr float kJoyRadius = 150.f;
inline constexpr float kJoyRingSize = 300.f;
inline constexpr float kJoyKnobSize = 120.f;

// --- camera rigs and the boundary between farmyard and field ---
inline constexpr float kBoundaryZ = 23.f;  // world z
inline const Vec3 kBoundaryHalf{40.f, 3.f, 0.5f};
inline const Vec3 kMainCamOffset{0.f, 11.f, -13.f};   // behind and above the car
inline const Vec3 kMainCamLookAhead{0.f, 0.f, 6.f};   // it looks past the car towards the field
inline const Vec3 kGrassCamOffset{0.f, 20.f, -12.f};  // higher over the field
inline constexpr int kMainStartPriority = 50;         // the car starts in the farmyard
inline constexpr int kGrassStartPriority = 30;

}  // namespace car_scene
