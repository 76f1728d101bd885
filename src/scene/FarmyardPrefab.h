// The farmyard: the ground, the upgrade barn, the shop, the map house and the
// sale shed, the zones in front of them, the sale point, the trolley line with
// its seven tracks, the pond and the buff pickups of the map.
//
//   CarParts car = MakeCarPrefab(scene, nullptr, {});
//   FarmyardParts yard = MakeFarmyardPrefab(scene, nullptr, {.carTouch = car.touch});
//   yard.trolley.move->state;          // the train
//
// Each piece also has its own factory, so that a test can build only the sale
// point or only the trolley line. Zones carry the tags "Sale", "UpLevel",
// "Shop", "Map" and "TrollyCollect" on kZoneLayer; SetFarmyardLayerRules makes
// them meet only the car's zone trigger (and the sale zone the trolley).
#pragma once

#include <array>
#include <vector>

#include "platform/base/MathTypes.h"
#include "scene/FarmyardSceneValues.h"

class BoxCollider;
class BuildingTouchCtrl;
class DropCtrl;
class GameObject;
class LevelMapCtrl;
class TreeBeltCtrl;
class PhysicsLayers;
class SaleHayCtrl;
class Scene;
class Spline;
class Transform;
class SplineController;
class TrolleyMoveCtrl;
class TrollyCollectCtrl;
class WaterCtrl;

struct SalePointParts {
    GameObject* root = nullptr;  // the sale point: parent of sold bales (saleTra)
    GameObject* bin = nullptr;   // where bales land, with the trigger and SaleHayCtrl
    SaleHayCtrl* saleHay = nullptr;
};

struct TrolleyLineParts {
    GameObject* root = nullptr;
    GameObject* loadingPoint = nullptr;  // carries the "TrollyCollect" zone; moved per plan
    GameObject* trolley = nullptr;
    GameObject* bed = nullptr;  // parent of the bales in the trolley
    GameObject* head = nullptr;
    TrolleyMoveCtrl* move = nullptr;
    TrollyCollectCtrl* collect = nullptr;
    SplineController* trolleyRide = nullptr;
    SplineController* headRide = nullptr;
    std::vector<Spline*> tracks;     // one per plan
    std::vector<GameObject*> rails;  // one per plan, shown only for the plan in use
};

struct FarmyardPrefabValues {
    BuildingTouchCtrl* carTouch = nullptr;  // when set, its farmyard references are filled
    Transform* car = nullptr;               // the buildings fade while they hide it
    LevelMapCtrl* map = nullptr;            // the tree belt stands round its cells
};

struct FarmyardParts {
    GameObject* root = nullptr;
    std::array<GameObject*, 4> buildings{};  // barn, shop, map house, sale shed
    GameObject* saleZone = nullptr;
    GameObject* upLevelZone = nullptr;
    GameObject* shopZone = nullptr;
    GameObject* mapZone = nullptr;
    GameObject* zoneLabels = nullptr;  // a canvas of the zones' labels, each over its pad
    SalePointParts salePoint;
    TrolleyLineParts trolley;
    WaterCtrl* water = nullptr;
    DropCtrl* drops = nullptr;
    TreeBeltCtrl* trees = nullptr;
};

FarmyardParts MakeFarmyardPrefab(Scene& scene, GameObject* parent,
                                 const FarmyardPrefabValues& values);
// A trigger zone with the zone's tag, on kZoneLayer, with its painted pad on the ground.
GameObject* MakeFarmyardZone(Scene& scene, GameObject* parent, const farmyard_scene::Zone& zone);
SalePointParts MakeSalePointPrefab(Scene& scene, GameObject* parent);
TrolleyLineParts MakeTrolleyLinePrefab(Scene& scene, GameObject* parent, GameObject* saleTra);
// The world points of plan `plan`'s track, kTrackStep apart, from its loading point.
std::vector<Vec3> TrolleyTrackPoints(int plan);
WaterCtrl* MakeWaterPrefab(Scene& scene, GameObject* parent, const Vec3& position,
                           const Vec3& size);
// The carrier of the four buff pickups, each hidden until the carrier shows it.
DropCtrl* MakeBuffPickupsPrefab(Scene& scene, GameObject* parent);
// Fills the zone handler's references to the sale point and the trolley.
void ConnectCarToFarmyard(BuildingTouchCtrl& touch, const SalePointParts& sale,
                          const TrolleyLineParts& trolley);
void SetFarmyardLayerRules(PhysicsLayers& layers);
