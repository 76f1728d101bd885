// Scene-set numbers of the farmyard: where the four buildings and the five
// zones stand, the sale point, the trolley line and its seven tracks, the
// water, the buff pickups and their physics layers.
//
//   MakeFarmyardPrefab(scene, nullptr, FarmyardPrefabValues{});
//
// The farmyard lies below z 22, where row 0 of every map begins. The car comes
// in from kCarStart (0, 0, 10); the upgrade barn and the shop stand on the +x
// side (the car parks at (5, 0, 18) and (5, 0, 12) facing them), the map house
// and the sale shed on the -x side.
#pragma once

#include <array>
#include <vector>

#include "farmyard/TreeBeltPlan.h"
#include "platform/base/MathTypes.h"

namespace farmyard_scene {

// --- physics layers (the car's are 10..12, grass 8, hay 9) ---
inline constexpr int kZoneLayer = 13;     // the five zones and the buff pickups: meet the car
inline constexpr int kSaleBinLayer = 14;  // the sale point's trigger: meets flying bales
inline constexpr int kTrolleyLayer = 15;  // the trolley's trigger: meets the sale zone

// --- ground ---
inline const Vec3 kGroundCenter{0.f, -0.01f, 6.f};
inline const Vec3 kGroundSize{170.f, 1.f, 32.f};  // x -85..85 (the tracks' sides), z -10..22
inline const Vec4 kGroundColor{0.56f, 0.70f, 0.36f, 1.f};  // a mown farmyard lawn
// Meadows all round, a little lower, so the land reaches the haze of the horizon.
inline const Vec3 kCountrysideCenter{0.f, -0.15f, 60.f};
inline const Vec3 kCountrysideSize{900.f, 1.f, 900.f};
inline const Vec4 kCountrysideColor{0.5f, 0.64f, 0.32f, 1.f};

// --- the four buildings: style 0 upgrade barn, 1 shop, 2 map house, 3 sale shed ---
struct Building {
    const char* name;
    int style;
    Vec3 position;  // world, base centre
    Vec3 size;      // world units
    Vec4 color;
    float yaw;  // degrees: the front (the model's +Z) turns to face the building's zone
};
inline const std::array<Building, 4> kBuildings{{
    {"UpLevelBarn", 0, {11.f, 0.f, 18.f}, {4.f, 4.f, 4.f}, {0.78f, 0.22f, 0.18f, 1.f}, -90.f},
    {"ShopHouse", 1, {11.f, 0.f, 12.f}, {4.f, 3.5f, 4.f}, {0.30f, 0.52f, 0.80f, 1.f}, -90.f},
    {"MapHouse", 2, {-14.f, 0.f, 18.f}, {4.f, 3.5f, 4.f}, {0.36f, 0.62f, 0.34f, 1.f}, 90.f},
    {"SaleShed", 3, {-13.5f, 0.f, 10.f}, {4.f, 3.f, 4.f}, {0.80f, 0.64f, 0.30f, 1.f}, 90.f},
}};

// --- the zones in front of the buildings (triggers, half sizes in world units) ---
struct Zone {
    const char* tag;
    Vec3 position;  // world
    Vec3 half;
    int icon;           // painted on its pad: 0 sell, 1 upgrade, 2 shop, 3 map, 4 trolley
    const char* label;  // shown beside its pad
    Vec4 padColor;
    float padSize;  // world units a side: the pads are square, inside the zone
};
// Close to the shed, so the sale point before its door stays in the picture wherever
// in the zone the car stands (clear of the buff column at the screen's left edge).
inline const Zone kSaleZone{
    "Sale", {-9.f, 0.f, 8.f}, {2.f, 1.5f, 4.f}, 0, "出售", {0.93f, 0.66f, 0.18f, 1.f}, 3.8f};
inline const Zone kUpLevelZone{
    "UpLevel", {6.5f, 0.f, 18.f}, {2.f, 1.5f, 2.2f}, 1, "升级", {0.86f, 0.3f, 0.24f, 1.f}, 3.8f};
inline const Zone kShopZone{
    "Shop", {6.5f, 0.f, 12.f}, {2.f, 1.5f, 2.2f}, 2, "商店", {0.3f, 0.56f, 0.86f, 1.f}, 3.8f};
inline const Zone kMapZone{
    "Map", {-9.f, 0.f, 18.f}, {2.f, 1.5f, 2.2f}, 3, "地图", {0.36f, 0.68f, 0.36f, 1.f}, 3.8f};
inline const Vec2 kBuildingShadeRim{2.4f, 2.4f};  // the soft shade round a building's foot
inline constexpr float kPadY = 0.015f;            // over the ground, under the car's soft shade
// The labels stand at the pads' near edge, towards the camera.
inline constexpr float kLabelFontSize = 44.f;
inline const Vec2 kLabelSize{150.f, 64.f};  // canvas units
inline const Vec4 kLabelBack{0.f, 0.f, 0.f, 0.5f};
inline const Vec3 kTrollyCollectHalf{6.f, 1.5f, 6.f};
// Its pad: smaller than the zone, so it stays off the field.
inline const Zone kTrolleyPad{"TrollyCollect",
                              {0.f, 0.f, 0.f},
                              kTrollyCollectHalf,
                              4,
                              "装车",
                              {0.62f, 0.42f, 0.26f, 1.f},
                              4.f};

// --- the sale point: bales fly to kSaleTarget, local to it, and land before the shed's
// door: no more than 3.5 units left of the car in the zone, or the buff column hides it ---
inline const Vec3 kSaleLanding{-9.8f, 1.5f, 10.f};  // world
inline const Vec3 kSaleTarget{3.7f, 1.5f, 17.6f};   // local to the sale point
inline const Vec3 kSalePoint = kSaleLanding - kSaleTarget;
inline const Vec3 kSaleBinHalf{2.f, 1.5f, 2.f};
inline constexpr int kSaleBurstCount = 18;
inline const Vec4 kSaleBurstColor{1.f, 0.85f, 0.2f, 1.f};

// --- the trolley line ---
inline const Vec3 kTrolleyHalf{0.8f, 0.6f, 1.2f};  // the trolley's trigger
inline const Vec3 kTrolleySize{1.4f, 0.8f, 2.2f};
inline const Vec3 kHeadSize{1.4f, 1.4f, 2.0f};
inline const Vec3 kBedPos{0.f, 0.8f, 0.f};  // the load bed, local to the trolley
inline const Vec4 kTrolleyColor{0.55f, 0.35f, 0.20f, 1.f};
inline const Vec4 kHeadColor{0.20f, 0.30f, 0.55f, 1.f};
inline const Vec2 kTrolleyShadeRim{0.7f, 0.9f};  // the shade reaches past the box, world units
inline const Vec4 kRailColor{0.45f, 0.42f, 0.40f, 1.f};
inline constexpr float kTrackY = 0.f;
// Every track leaves the loading point sideways, runs down beside the map, then along
// z 5 through the farmyard into the sale zone. kTrackSideX clears the widest map of
// the plan by 6 units; plans 3 and 5 start in a notch and leave it on their open side.
inline constexpr float kTrackFarmyardZ = 5.f;
inline constexpr float kTrackEndX = -8.f;  // inside the sale zone
inline constexpr std::array<float, 7> kTrackSideX{-74.f, -50.f, -46.f, -46.f, -50.f, 34.f, -46.f};
inline constexpr float kTrackStep = 2.f;  // world units between the spline's points

// --- water: a pond behind the farmyard ---
inline const Vec3 kWaterPos{-22.f, 0.02f, -4.f};  // clear of the tracks along z 5
inline const Vec3 kWaterSize{10.f, 1.f, 8.f};
inline const Vec4 kWaterColor{0.25f, 0.55f, 0.85f, 0.85f};
inline constexpr float kPondBankWidth = 0.8f;  // world units of earth round the water

// --- trees and bushes round the farm and the field (TreeBeltPlan) ---
// The farmyard's buildings, zones, pond and paths: the belt stands round it.
inline const GroundRect kTreeFreeFarmyard{{-32.f, -11.f}, {18.f, 22.f}};
// Between the farmyard's front and the field's first row only bushes stand.
inline const GroundRect kBushesOnly{{-1000.f, 12.f}, {1000.f, 22.f}};
// Crown colours by kind: broadleaf, fir, bush.
inline const std::array<Vec4, 3> kTreeColors{{
    {0.3f, 0.55f, 0.22f, 1.f},
    {0.16f, 0.4f, 0.24f, 1.f},
    {0.36f, 0.6f, 0.24f, 1.f},
}};
inline constexpr std::array<float, 3> kTreeShadeSize{1.5f, 1.1f, 1.2f};  // model units across
inline const Vec3 kTrunkHalf{0.1f, 0.35f, 0.1f};  // a tree's solid trunk, model units

// --- buff pickups: saw count, load, pickup reach, power (the trolley comes by its zone) ---
inline constexpr std::array<int, 4> kPickupTypes{1, 2, 3, 4};
inline const Vec3 kPickupHalf{1.f, 1.f, 1.f};
inline constexpr float kPickupSize = 1.2f;
inline const std::array<Vec4, 4> kPickupColors{{
    {0.95f, 0.35f, 0.25f, 1.f},
    {0.95f, 0.80f, 0.25f, 1.f},
    {0.35f, 0.75f, 0.95f, 1.f},
    {0.75f, 0.40f, 0.95f, 1.f},
}};

}  // namespace farmyard_scene
