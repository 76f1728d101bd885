/*
 * Builds the farmyard as a tree of scene objects from the constants in farmyard_scene, and hands
 * back plain structs of pointers into it. Small helpers add a trigger or a model to an object, and
 * the public factories combine them into zones, the sale point, the trolley line, the pond and the
 * pickups. MakeFarmyardPrefab runs these factories in dependency order: the sale point before the
 * trolley line that delivers to it, and the tracks before the tree belt that is given them. The
 * parts find each other through pointers set here, and the physics layer rules decide which
 * triggers meet.
 */
#include "scene/FarmyardPrefab.h"

#include <cmath>
#include <string>

#include "car/BuildingTouchCtrl.h"
#include "farmyard/BuildingFadeCtrl.h"
#include "farmyard/SaleHayCtrl.h"
#include "farmyard/TrolleyMoveCtrl.h"
#include "farmyard/TrolleyPlans.h"
#include "farmyard/TrollyCollectCtrl.h"
#include "farmyard/ZonePadCtrl.h"
#include "level/DropBuffCtrl.h"
#include "level/DropCtrl.h"
#include "level/WaterCtrl.h"
#include "platform/motion/Spline.h"
#include "platform/motion/SplineController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiWorldAnchor.h"
#include "scene/CarSceneValues.h"
#include "scene/CountrysidePrefab.h"
#include "scene/HudUiParts.h"
#include "scene/LevelSceneValues.h"

using namespace farmyard_scene;

namespace {

// `half` is in half extents, and the centre is lifted by half.y so that the box stands on the
// object's origin: a zone with half.y 1.5 reaches from 0 to 3 above its base. The box is returned
// so that a caller can set more on it, as the trolley does with SetMoving.
BoxCollider* AddTrigger(GameObject* o, const Vec3& half, int layer) {
    auto* box = o->AddComponent<BoxCollider>(half);
    box->SetIsTrigger(true);
    box->SetLayer(layer);
    box->SetCenter({0.f, half.y, 0.f});
    return box;
}

// The size goes into the mesh placement and the object's own scale is left alone, so children such
// as a contact shade or the trolley's bed keep unscaled local units.
MeshRenderer* AddModel(GameObject* o, MeshShape shape, const Vec4& color, const Vec3& size,
                       Shading shading = Shading::Lit, Pattern pattern = Pattern::None) {
    auto* r = o->AddComponent<MeshRenderer>(shape, Material::Make(color, shading, pattern));
    r->SetMeshPlacement(Vec3(0.f), size);
    return r;
}

// The solid wall fits the size exactly: the barn, 4 units each way, gets half extents of 2 centred
// at y 2, so it stands from 0 to 4. The fade box is a little taller, with 2.2 for its half height.
// The fade's `car` is not known here; MakeFarmyardPrefab sets it once all buildings exist.
GameObject* MakeBuilding(Scene& scene, GameObject* parent, const Building& b,
                         const MaterialRef& shade) {
    GameObject* o = scene.CreateObject(b.name, parent);
    o->transform().SetPosition(b.position);
    o->transform().SetRotation(math::Euler(0.f, b.yaw, 0.f));
    auto* fade = o->AddComponent<BuildingFadeCtrl>();
    fade->look = AddModel(o, MeshShape::Of(MeshKind::Building, b.style), b.color, b.size);
    fade->half = {0.5f * b.size.x, 0.55f * b.size.y,
                  0.5f * b.size.z};                            // the roof rises over the walls
    auto* wall = o->AddComponent<BoxCollider>(0.5f * b.size);  // solid: the car drives round
    wall->SetCenter({0.f, 0.5f * b.size.y, 0.f});
    // The rim is added to the full width, so a 4 by 4 building gets a spot 6.4 across, 1.2 past
    // each wall.
    AddContactShade(scene, o, Vec2(b.size.x, b.size.z) + kBuildingShadeRim, shade);
    return o;
}

// The corners of a plan's track: sideways out of the loading point, down beside the
// map, then through the farmyard into the sale zone.
std::vector<Vec3> TrackCorners(int plan) {
    // The plan's start height is dropped for kTrackY, which keeps the whole track level. `plan`
    // also indexes kTrackSideX, so it must lie in 0..6, and a new plan needs an entry there. Plan
    // 0 goes from its start to x -74, along that line to z 5, then to (-8, 5).
    const Vec3 start = TrolleyPlans::Plan(plan).startPos;
    const float side = kTrackSideX[plan];
    return {Vec3(start.x, kTrackY, start.z), Vec3(side, kTrackY, start.z),
            Vec3(side, kTrackY, kTrackFarmyardZ), Vec3(kTrackEndX, kTrackY, kTrackFarmyardZ)};
}

// Four corners give three straight pieces. Each sits at the middle of its leg, turns its z axis
// along it and is stretched in z by the leg's length: plan 0's last leg, from x -74 to -8 at z 5,
// gets a piece centred at x -41 with a z scale of 66. Neighbouring corners must differ, as a leg
// of no length has no direction.
GameObject* MakeRails(Scene& scene, GameObject* parent, int plan) {
    GameObject* rails = scene.CreateObject("Rails" + std::to_string(plan), parent);
    const std::vector<Vec3> corners = TrackCorners(plan);
    auto material = Material::Make(kRailColor, Shading::Lit);
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const Vec3 d = corners[i + 1] - corners[i];
        GameObject* piece = scene.CreateObject("Piece" + std::to_string(i), rails);
        piece->transform().SetPosition(0.5f * (corners[i] + corners[i + 1]));
        piece->transform().SetRotation(math::LookRotation(d));
        piece->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Rail), material)
            ->SetMeshPlacement(Vec3(0.f), {1.f, 1.f, glm::length(d)});
    }
    rails->SetActive(false);  // the trolley shows the rails of the plan in use
    return rails;
}

// Here the size is put on the transform and the mesh stays at unit size, the reverse of the other
// models. The pad hangs under the zone, so it moves along when the zone does.
GameObject* MakeZonePad(Scene& scene, GameObject* zone, const Zone& look, bool needsHay,
                        bool needsTrolley) {
    GameObject* pad = scene.CreateObject("Pad", zone);
    pad->transform().SetLocalPosition({0.f, kPadY, 0.f});
    pad->transform().SetLocalScale({look.padSize, 1.f, look.padSize});
    AddModel(pad, MeshShape::Of(MeshKind::ZonePad, look.icon), look.padColor, Vec3(1.f))
        ->SetCastShadows(false);
    auto* breath = pad->AddComponent<ZonePadCtrl>();
    breath->needsHay = needsHay;
    breath->needsTrolley = needsTrolley;
    return pad;
}

// The label lives on the canvas, not under the zone, and follows it through the anchor's target.
GameObject* MakeZoneLabel(Scene& scene, GameObject* canvas, GameObject* zone, const Zone& look) {
    using namespace hud_ui;
    UiImage* back = Image(scene, canvas, std::string(look.tag) + "Label", kLabelSize, {0.f, 0.f},
                          "bar", kLabelBack);
    Label(scene, &back->gameObject(), "Text", kLabelSize, {0.f, 0.f}, look.label, kLabelFontSize,
          Vec4(1.f))
        ->SetOneLine(true);  // a tag on its pad, in either language
    auto* anchor = back->gameObject().AddComponent<UiWorldAnchor>();
    anchor->target = &zone->transform();
    // Half the pad plus a gap of 0.4 towards -z: for a pad of 3.8 that is 2.3 from the zone's
    // centre.
    anchor->offset = {0.f, 0.f, -0.5f * look.padSize - 0.4f};
    return &back->gameObject();
}

}  // namespace

// The pad's hay flag is chosen by the icon, not the tag, so any zone given the sale icon gets it
// too. The trolley's pad needs both flags and is therefore made in MakeTrolleyLinePrefab.
GameObject* MakeFarmyardZone(Scene& scene, GameObject* parent, const Zone& zone) {
    GameObject* o = scene.CreateObject(std::string(zone.tag) + "Zone", parent);
    o->SetTag(zone.tag);
    o->transform().SetPosition(zone.position);
    AddTrigger(o, zone.half, kZoneLayer);
    MakeZonePad(scene, o, zone, zone.icon == kSaleZone.icon, false);
    return o;
}

// The root is offset so that kSaleTarget, taken locally, falls on kSaleLanding: the root stands at
// (-13.5, 0, -7.6), and adding (3.7, 1.5, 17.6) gives (-9.8, 1.5, 10).
SalePointParts MakeSalePointPrefab(Scene& scene, GameObject* parent) {
    SalePointParts s;
    s.root = scene.CreateObject("SalePoint", parent);
    s.root->transform().SetPosition(kSalePoint);
    s.bin = scene.CreateObject("Bin", s.root);
    // Lowered by the half height because AddTrigger lifts the box by the same amount; the
    // trigger's centre, and the burst below, then lie exactly on the sale target.
    s.bin->transform().SetLocalPosition(kSaleTarget - Vec3(0.f, kSaleBinHalf.y, 0.f));
    AddTrigger(s.bin, kSaleBinHalf, kSaleBinLayer);
    s.saleHay = s.bin->AddComponent<SaleHayCtrl>();
    GameObject* fx = scene.CreateObject("Burst", s.bin);
    fx->transform().SetLocalPosition({0.f, kSaleBinHalf.y, 0.f});
    ParticleBurst::Settings burst;
    burst.burstCount = kSaleBurstCount;
    burst.color = kSaleBurstColor;
    s.saleHay->showClip = fx->AddComponent<ParticleBurst>(burst);
    return s;
}

// Each leg adds its points without its start, which the leg before has already added, so no corner
// appears twice.
std::vector<Vec3> TrolleyTrackPoints(int plan) {
    const std::vector<Vec3> corners = TrackCorners(plan);
    std::vector<Vec3> points{corners.front()};
    // Even spacing keeps the curve through the points close to the straight legs.
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const Vec3 d = corners[i + 1] - corners[i];
        // Rounding to whole steps makes a leg end exactly on its corner, at the price of a spacing
        // only near kTrackStep: 66 units give 33 steps of 2, while 25 give 13 of about 1.92. A leg
        // under 1 unit would round to 0 steps, and the minimum of 1 keeps its end point and avoids
        // dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::lround(glm::length(d) / kTrackStep)));
        for (int k = 1; k <= steps; ++k)
            points.push_back(corners[i] + d * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    return points;
}

// `saleTra` is the sale point's root, so that must be built first. Tracks and rails are filled in
// the same loop, so index i means plan i in both lists.
TrolleyLineParts MakeTrolleyLinePrefab(Scene& scene, GameObject* parent, GameObject* saleTra) {
    TrolleyLineParts t;
    const MaterialRef shade = MakeContactShadeMaterial();
    t.root = scene.CreateObject("TrolleyLine", parent);
    for (int plan = 0; plan < TrolleyPlans::kPlanCount; ++plan) {
        auto* track =
            scene.CreateObject("Track" + std::to_string(plan), t.root)->AddComponent<Spline>();
        track->SetPoints(TrolleyTrackPoints(plan));
        t.tracks.push_back(track);
        t.rails.push_back(MakeRails(scene, t.root, plan));
    }

    t.loadingPoint = scene.CreateObject("LoadingPoint", t.root);
    t.loadingPoint->SetTag("TrollyCollect");
    // Plan 0 is only the starting place.
    t.loadingPoint->transform().SetPosition(TrolleyPlans::Plan(0).startPos);
    AddTrigger(t.loadingPoint, kTrollyCollectHalf, kZoneLayer);
    MakeZonePad(scene, t.loadingPoint, kTrolleyPad, true, true);

    t.head = scene.CreateObject("TrolleyHead", t.root);
    AddModel(t.head, MeshShape::Of(MeshKind::Box), kHeadColor, kHeadSize);
    AddContactShade(scene, t.head, Vec2(kHeadSize.x, kHeadSize.z) + kTrolleyShadeRim, shade);
    t.headRide = t.head->AddComponent<SplineController>();

    t.trolley = scene.CreateObject("Trolley", t.root);
    AddModel(t.trolley, MeshShape::Of(MeshKind::Box), kTrolleyColor, kTrolleySize, Shading::Lit,
             Pattern::Planks);
    AddContactShade(scene, t.trolley, Vec2(kTrolleySize.x, kTrolleySize.z) + kTrolleyShadeRim,
                    shade);
    // Marked as moving because the trolley rides the track with its trigger on it.
    AddTrigger(t.trolley, kTrolleyHalf, kTrolleyLayer)->SetMoving(true);
    t.trolleyRide = t.trolley->AddComponent<SplineController>();
    t.bed = scene.CreateObject("Bed", t.trolley);
    t.bed->transform().SetLocalPosition(kBedPos);

    // Created before the move component, which is handed this pointer. Neither ride is given a
    // track here; the move component receives both rides with the full lists of tracks and rails.
    t.collect = t.trolley->AddComponent<TrollyCollectCtrl>();
    t.collect->haysParentObj = t.bed;
    t.collect->saleTra = saleTra;
    t.move = t.trolley->AddComponent<TrolleyMoveCtrl>();
    t.move->spCtrl = t.trolleyRide;
    t.move->carHeadCtrl = t.headRide;
    t.move->trollyCtrl = t.collect;
    t.move->ondrelLineList = t.tracks;
    t.move->pathList = t.rails;
    t.move->trollyTra = t.loadingPoint;
    t.move->carHeadTra = t.head;
    return t;
}

// The water and its bank take the same `size`, so the bank fits whatever pond is asked for.
WaterCtrl* MakeWaterPrefab(Scene& scene, GameObject* parent, const Vec3& position,
                           const Vec3& size) {
    GameObject* o = scene.CreateObject("Water", parent);
    o->transform().SetPosition(position);
    auto* water = o->AddComponent<WaterCtrl>();
    water->waterRend = AddModel(o, MeshShape::Of(MeshKind::WaterPlane), kWaterColor, size,
                                Shading::Transparent, Pattern::Ripples);
    water->waterRend->SetCastShadows(false);
    MakePondBank(scene, o, size);
    return water;
}

// kPickupTypes and kPickupColors are read with one index, so their entries must stay in the same
// order. The pickups share kZoneLayer and so meet the car by the zones' rule.
DropCtrl* MakeBuffPickupsPrefab(Scene& scene, GameObject* parent) {
    GameObject* carrier = scene.CreateObject("BuffDrops", parent);
    auto* drop = carrier->AddComponent<DropCtrl>();
    for (size_t i = 0; i < kPickupTypes.size(); ++i) {
        GameObject* p = scene.CreateObject("Pickup" + std::to_string(kPickupTypes[i]), carrier);
        AddModel(p, MeshShape::Of(MeshKind::Diamond), kPickupColors[i], Vec3(kPickupSize),
                 Shading::Unlit);
        AddTrigger(p, kPickupHalf, kZoneLayer);
        p->AddComponent<DropBuffCtrl>()->type = kPickupTypes[i];
        p->SetActive(false);
        drop->dropObjList.push_back(p);
    }
    return drop;
}

// `saleTarget` is local to `saleTra`, so the two must come from the same sale point. `trollyTra`
// gets the bed, not the trolley itself.
void ConnectCarToFarmyard(BuildingTouchCtrl& touch, const SalePointParts& sale,
                          const TrolleyLineParts& trolley) {
    touch.saleTra = sale.root;
    touch.saleTarget = kSaleTarget;
    touch.trollyTra = trolley.bed;
    touch.trollyCtrl = trolley.collect;
    touch.trollyMoveCtrl = trolley.move;
}

// The loop first closes every pair that involves the farmyard's three layers, then three trigger
// pairs are opened; the other way round the loop would wipe them. It also closes pairs that an
// earlier call opened with these layers. No pair here collides solidly.
void SetFarmyardLayerRules(PhysicsLayers& layers) {
    for (int other = 0; other < PhysicsLayers::kCount; ++other) {
        for (const int own : {kZoneLayer, kSaleBinLayer, kTrolleyLayer}) {
            layers.SetCollide(own, other, false);
            layers.SetTrigger(own, other, false);
        }
    }
    layers.SetTrigger(kZoneLayer, car_scene::kCarLayer, true);
    layers.SetTrigger(kZoneLayer, kTrolleyLayer, true);
    layers.SetTrigger(kSaleBinLayer, level_scene::kHayLayer, true);
}

FarmyardParts MakeFarmyardPrefab(Scene& scene, GameObject* parent,
                                 const FarmyardPrefabValues& values) {
    FarmyardParts f;
    f.root = scene.CreateObject("Farmyard", parent);
    GameObject* ground = scene.CreateObject("Ground", f.root);
    ground->transform().SetPosition(kGroundCenter);
    AddModel(ground, MeshShape::Of(MeshKind::Plane), kGroundColor, kGroundSize, Shading::Lit,
             Pattern::Stripes)
        ->SetCastShadows(false);
    // Lies at y -0.15, under the ground at -0.01, with the pads above at 0.015; the gaps keep the
    // flat surfaces from flickering through each other.
    GameObject* land = scene.CreateObject("Countryside", f.root);
    land->transform().SetPosition(kCountrysideCenter);
    AddModel(land, MeshShape::Of(MeshKind::Plane), kCountrysideColor, kCountrysideSize)
        ->SetCastShadows(false);
    const MaterialRef shade = MakeContactShadeMaterial();
    for (size_t i = 0; i < kBuildings.size(); ++i)
        f.buildings[i] = MakeBuilding(scene, f.root, kBuildings[i], shade);
    f.saleZone = MakeFarmyardZone(scene, f.root, kSaleZone);
    f.upLevelZone = MakeFarmyardZone(scene, f.root, kUpLevelZone);
    f.shopZone = MakeFarmyardZone(scene, f.root, kShopZone);
    f.mapZone = MakeFarmyardZone(scene, f.root, kMapZone);
    // Created without a parent, so it is not under f.root, and switching that off does not reach
    // the labels.
    f.zoneLabels = scene.CreateObject("ZoneLabels");  // a canvas under the joystick and the HUD
    f.zoneLabels->AddComponent<CanvasScaler>();
    for (auto [zone, look] : {std::pair{f.saleZone, kSaleZone},
                              {f.upLevelZone, kUpLevelZone},
                              {f.shopZone, kShopZone},
                              {f.mapZone, kMapZone}})
        MakeZoneLabel(scene, f.zoneLabels, zone, look);
    f.salePoint = MakeSalePointPrefab(scene, f.root);
    f.trolley = MakeTrolleyLinePrefab(scene, f.root, f.salePoint.root);
    // Kept out of the loop above because the loading point exists only once the trolley line is
    // built.
    MakeZoneLabel(scene, f.zoneLabels, f.trolley.loadingPoint, kTrolleyPad);
    f.water = MakeWaterPrefab(scene, f.root, kWaterPos, kWaterSize);
    f.drops = MakeBuffPickupsPrefab(scene, f.root);
    f.trees = MakeTreeBeltPrefab(scene, f.root, values.map, f.trolley.tracks, shade);
    // Without `carTouch` the farmyard is still built, only not wired to a car.
    if (values.carTouch) ConnectCarToFarmyard(*values.carTouch, f.salePoint, f.trolley);
    for (GameObject* b : f.buildings) b->GetComponent<BuildingFadeCtrl>()->car = values.car;
    SetFarmyardLayerRules(scene.physics().layers());
    return f;
}
