// Scene-set numbers of the grass field: the map grid, the cell template's
// walls, door and grass plane, the tuft and bale templates, the grass and hay
// colours per level, the physics layers of tufts and bales, and the progress
// bar's star marks.
//
//   LevelMapValues v;                         // LevelMapPrefab.h
//   v.cellW = level_scene::kCellW;
#pragma once

#include <array>

#include "platform/base/MathTypes.h"

namespace level_scene {

// --- the map grid ---
inline constexpr float kCellW = 8.f;    // world units per cell edge
inline constexpr float kStartZ = 26.f;  // local z of row 0, just past the farmyard

// --- the cell template (local to the cell, whose origin is its centre on the ground) ---
inline constexpr float kWallHeight = 0.6f;      // world units, the fence model's height
inline constexpr float kWallThick = 0.2f;       // world units
inline constexpr float kGateWidth = 3.2f;       // the gap of the down wall the door fills
inline constexpr float kGrassPlaneScale = 8.f;  // turns the ±0.45 tuft span into ±3.6 units
inline const Vec4 kSoilColor{0.42f, 0.30f, 0.18f, 1.f};
// How much of the grass colour the ground under it takes (0 soil, 1 grass).
inline constexpr float kGroundGrassShare = 0.6f;
inline const Vec4 kFenceColor{0.80f, 0.66f, 0.45f, 1.f};
inline const Vec4 kDoorColor{0.62f, 0.42f, 0.24f, 1.f};
// The box the renderer skips a cell by when it is out of view: the square, this much wider
// on every side, and this tall.
inline constexpr float kCellDrawMargin = 1.f;
inline constexpr float kCellDrawHeight = 2.f;

// --- the tuft and bale templates, world sizes ---
inline constexpr float kTuftSize = 0.55f;                 // height and width of a tuft
inline const Vec3 kTuftColliderHalf{0.45f, 0.5f, 0.45f};  // local to the tuft (model units)
inline constexpr float kBaleSize = 0.5f;                  // across a bale
inline const Vec3 kBaleColliderHalf{0.5f, 0.5f, 0.5f};    // local to the bale (model units)
inline const Vec3 kBaleColliderCenter{0.f, 0.5f, 0.f};
inline const Vec2 kBaleShadeSize{1.4f, 1.1f};    // the shade under a bale on the ground, bale units
inline const Vec2 kFenceShadeWidth{0.4f, 1.2f};  // beyond a fence's length, and across it
inline constexpr float kBaleMass = 1.f;          // kg: the throw's 8 up makes a short hop
inline constexpr float kBaleDrag = 0.5f;         // 1/s
// --- the puff where a bale lands: a pool of bursts taken in turn ---
inline constexpr int kPuffPool = 8;
inline constexpr int kPuffParticles = 7;
inline const Vec4 kPuffColor{0.86f, 0.78f, 0.56f, 0.75f};  // dust and bits of straw

// --- physics layers: tufts and bales never report to each other ---
inline constexpr int kGrassLayer = 8;
inline constexpr int kHayLayer = 9;

// --- grass colours: light spring green at level 1 to deep forest green at level 38 ---
inline constexpr int kGrassLevCount = 38;
inline const Vec4 kGrassLightest{0.62f, 0.86f, 0.34f, 1.f};
inline const Vec4 kGrassDeepest{0.08f, 0.32f, 0.12f, 1.f};

// --- hay colours, by grass level; later levels take the first ---
inline const std::array<Vec4, 6> kHayColors{{
    {0.93f, 0.80f, 0.38f, 1.f},  // fresh straw
    {0.88f, 0.72f, 0.30f, 1.f},  // golden
    {0.82f, 0.64f, 0.26f, 1.f},  // amber
    {0.74f, 0.58f, 0.28f, 1.f},  // ripe
    {0.66f, 0.52f, 0.30f, 1.f},  // dry
    {0.58f, 0.46f, 0.30f, 1.f},  // old hay
}};

// --- the progress bar: star marks in percent of the bar ---
inline const std::array<float, 3> kScoreNeedList{30.f, 60.f, 100.f};

}  // namespace level_scene
