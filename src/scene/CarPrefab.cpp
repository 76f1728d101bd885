/*
 * Assembles the playable car from code: bodies, saw sets, wheel sets, load bed, exhaust and
 * triggers, all wired to their controllers by pointer. The root carries movement and collision,
 * while the visible parts hang under Model, which MoveCtrl also receives. Upgrades are built in
 * advance as lists of sets with only the first one active, so a list index is the level.
 * MakeCarLook reuses the same parts for a display model without movement, triggers or upgrade
 * levels.
 */
#include "scene/CarPrefab.h"

#include <string>

#include "car/BuildingTouchCtrl.h"
#include "car/CollectCtrl.h"
#include "car/CollectRecCtrl.h"
#include "car/MoveCtrl.h"
#include "car/OneWheelCtrl.h"
#include "car/SawCtrl.h"
#include "car/SawLevelCtrl.h"
#include "car/SawOneProngsLevCtrl.h"
#include "car/SkinCtrl.h"
#include "car/WheelLevelCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/LevelSceneValues.h"

using namespace car_scene;
using level_scene::kGrassLayer;
using level_scene::kHayLayer;

namespace {

MeshRenderer* AddLook(GameObject* o, MeshShape mesh, const Vec4& color) {
    return o->AddComponent<MeshRenderer>(mesh, Material::Make(color));
}

// Skins are pushed in index order, so an entry of skinList matches the mesh variant and the body
// colour of the same number. Body 0 is the one shown at the start.
void MakeBodies(Scene& scene, GameObject* model, SkinCtrl* skin) {
    GameObject* bodies = scene.CreateObject("Bodies", model);
    for (int i = 0; i < kSkinCount; ++i) {
        GameObject* body = scene.CreateObject("Body" + std::to_string(i), bodies);
        // The model is built at half size (every model is about one unit across).
        AddLook(body, MeshShape::Of(MeshKind::Harvester, i), kSkinBodyColors[i])
            ->SetMeshPlacement(Vec3(0.f), Vec3(2.f));
        body->SetActive(i == 0);
        skin->skinList.push_back(body);
    }
}

// One blade is a knife trigger, a saw mesh and two particle effects on child objects. The effects
// are not played here; they are handed to SawCtrl and SawOneProngsLevCtrl.
GameObject* MakeBlade(Scene& scene, GameObject* set, int index, float x, MoveCtrl* move) {
    GameObject* blade = scene.CreateObject("Blade" + std::to_string(index), set);
    blade->SetTag("Knife");
    blade->transform().SetLocalPosition({x, kSawY, kSawFrontZ});
    auto* edge = blade->AddComponent<BoxCollider>(Vec3(kBladeHalf, 0.3f, kBladeHalf));
    // A trigger reports the crop it touches without pushing against it, and the knife layer limits
    // which layers it can meet (see SetCarLayerRules).
    edge->SetIsTrigger(true);
    edge->SetLayer(kKnifeLayer);
    auto* saw = blade->AddComponent<SawCtrl>();
    saw->moveCtrl = move;
    GameObject* chaff = scene.CreateObject("Chaff", blade);
    chaff->transform().SetLocalPosition({0.f, 0.2f, 0.f});
    ParticleBurst::Settings c;
    c.color = kChaffColor;
    c.burstCount = kChaffPerCut;
    c.lifetimeSeconds = 0.6f;
    c.speed = 2.5f;
    c.spreadDegrees = 70.f;
    c.sizeStart = 0.08f;
    c.sizeEnd = 0.03f;
    c.gravity = -6.f;
    c.maxParticles = 48;
    saw->chaffClip = chaff->AddComponent<ParticleBurst>(c);
    auto* holder = AddLook(blade, MeshShape::Saw(kBaseProngs), {0.75f, 0.75f, 0.8f, 1.f});
    holder->SetMeshPlacement(Vec3(0.f), Vec3(kBladeHalf * 2.f));
    GameObject* glow = scene.CreateObject("Glow", blade);
    ParticleBurst::Settings s;
    s.color = {1.f, 0.5f, 0.1f, 1.f};
    s.ratePerSecond = 30.f;
    auto* prongs = blade->AddComponent<SawOneProngsLevCtrl>();
    prongs->showClip = glow->AddComponent<ParticleBurst>(s);
    prongs->sawMeshHolder = holder;
    // Entry 0 has the same prong count as the mesh the holder starts with, and each further level
    // adds one prong.
    for (int lev = 0; lev < kProngsLevelCount; ++lev)
        prongs->sawMeshList.push_back(MeshShape::Saw(kBaseProngs + lev));
    return blade;
}

// The open header over a set's blades and the reel turning in front of them, as wide
// as the set.
void MakeHeader(Scene& scene, GameObject* set, int blades) {
    // The span between the outer blade centres plus a margin: three blades give two spacings plus
    // the margin, a single blade just the margin.
    const float width = kBladeSpacing * static_cast<float>(blades - 1) + kHeaderMargin;
    GameObject* header = scene.CreateObject("Header", set);
    header->transform().SetLocalPosition({0.f, 0.f, kSawFrontZ - 0.05f});
    AddLook(header, MeshShape::Of(MeshKind::CutterHeader), kHeaderColor)
        ->SetMeshPlacement(Vec3(0.f), {width, 1.f, 1.f});
    GameObject* reel = scene.CreateObject("Reel", header);
    reel->transform().SetLocalPosition(kReelPos);
    // The mesh stands on its origin, so lowering it by one radius centres the reel on its object
    // and it turns about its own axis.
    AddLook(reel, MeshShape::Of(MeshKind::Reel), kReelColor)
        ->SetMeshPlacement({0.f, -kReelRadius, 0.f}, {width, 2.f * kReelRadius, 2.f * kReelRadius});
    reel->AddComponent<OneWheelCtrl>()->_rollY = 1.f;  // the bats come over the top towards the car
}

SawLevelCtrl* MakeSaws(Scene& scene, GameObject* model, MoveCtrl* move) {
    GameObject* saws = scene.CreateObject("Saws", model);
    auto* level = saws->AddComponent<SawLevelCtrl>();
    for (int lev = 0; lev < kSawSetCount; ++lev) {
        GameObject* set = scene.CreateObject("Set" + std::to_string(lev), saws);
        // Integer division adds one blade after every kSawLevelsPerBlade sets, so the sets below
        // that number have one blade and the next group has two.
        const int blades = 1 + lev / kSawLevelsPerBlade;
        // Starting half the span to the left keeps the row centred on the car: two blades sit at
        // -0.5 and 0.5 spacings, three at -1, 0 and 1.
        const float left = -0.5f * kBladeSpacing * static_cast<float>(blades - 1);
        for (int b = 0; b < blades; ++b)
            MakeBlade(scene, set, b, left + kBladeSpacing * static_cast<float>(b), move);
        MakeHeader(scene, set, blades);
        // Just the first set starts active, so the knives of the other sets do not cut along with
        // it.
        set->SetActive(lev == 0);
        level->sawObjList.push_back(set);
    }
    return level;
}

// Places four wheels, one at each combination of plus and minus the offset in x and z. The counter
// runs through z first, so Wheel0 and Wheel1 share one side and Wheel2 and Wheel3 the other. Each
// level adds one spoke to the base count.
void MakeWheelSet(Scene& scene, GameObject* set, int lev) {
    const float xs[] = {-kWheelOffset.x, kWheelOffset.x};
    const float zs[] = {-kWheelOffset.z, kWheelOffset.z};
    int n = 0;
    for (float x : xs)
        for (float z : zs) {
            GameObject* wheel = scene.CreateObject("Wheel" + std::to_string(n++), set);
            // Half the wheel's size above the model's origin, so the tyre just touches the ground
            // there.
            wheel->transform().SetLocalPosition({x, kWheelSize * 0.5f, z});
            // Centred on the object so that the spin turns it about its hub.
            AddLook(wheel, MeshShape::Of(MeshKind::Wheel, kBaseSpokes + lev), kHubColor)
                ->SetMeshPlacement({0.f, -kWheelSize * 0.5f, 0.f}, Vec3(kWheelSize));
            // The right-hand wheels spin the other way.
            wheel->AddComponent<OneWheelCtrl>()->_rollY = x > 0.f ? 1.f : 0.f;
        }
}

// The level component sits on the root while the wheels hang under the model, so they move with
// the visible car.
WheelLevelCtrl* MakeWheels(Scene& scene, GameObject* root, GameObject* model) {
    auto* level = root->AddComponent<WheelLevelCtrl>();
    GameObject* wheels = scene.CreateObject("Wheels", model);
    for (int lev = 0; lev < kWheelSetCount; ++lev) {
        GameObject* set = scene.CreateObject("WheelSet" + std::to_string(lev), wheels);
        MakeWheelSet(scene, set, lev);
        set->SetActive(lev == 0);
        level->wheelObjList.push_back(set);
    }
    return level;
}

void AddShade(Scene& scene, GameObject* model) {
    GameObject* shade = scene.CreateObject("Shade", model);  // soft shade under the car
    shade->transform().SetLocalPosition({0.f, kShadeY, 0.f});
    auto* spot = shade->AddComponent<MeshRenderer>(
        MeshShape::Of(MeshKind::Plane),
        Material::Make(kShadeColor, Shading::Transparent, Pattern::Soft));
    spot->SetMeshPlacement(Vec3(0.f), kShadeSize);
    // The plane already stands in for a soft shadow, so it must not cast one of its own.
    spot->SetCastShadows(false);
}

// Needs car.root and car.loadBed to exist. The zone comes before the pickup because CollectCtrl
// takes the zone's BuildingTouchCtrl, and the sphere before CollectRecCtrl, which is given that
// collider.
void MakeTriggers(Scene& scene, CarParts& car) {
    car.zone = scene.CreateObject("Zone", car.root);
    // The zone carries the same tag as the root, so code that checks the tag of the object it
    // touched sees the car in both cases.
    car.zone->SetTag("Car");
    // Raised by its half height, the box stands on the car's base instead of reaching below it.
    car.zone->transform().SetLocalPosition({0.f, kZoneTriggerHalf.y, 0.f});
    auto* zoneBox = car.zone->AddComponent<BoxCollider>(kZoneTriggerHalf);
    zoneBox->SetIsTrigger(true);
    zoneBox->SetLayer(kCarLayer);
    car.touch = car.zone->AddComponent<BuildingTouchCtrl>();

    car.pickup = scene.CreateObject("Pickup", car.root);
    car.pickupSphere = car.pickup->AddComponent<SphereCollider>(kPickupRadius);
    car.pickupSphere->SetIsTrigger(true);
    car.pickupSphere->SetLayer(kPickupLayer);
    car.collect = car.pickup->AddComponent<CollectCtrl>();
    car.collect->targetCube = car.loadBed;
    car.collect->touchCtrl = car.touch;
    car.collectRec = car.root->AddComponent<CollectRecCtrl>();
    car.collectRec->collectCol = car.pickupSphere;
}

}  // namespace

// Turns off the layer pairs the car has no use for: knives keep their trigger pair with grass
// only, and the pickup sphere with hay only. Those two pairs are left as they were, not switched
// on. The rules belong to the scene's physics, so they affect every object on these layers, not
// just this car.
void SetCarLayerRules(PhysicsLayers& layers) {
    for (int other = 0; other < PhysicsLayers::kCount; ++other) {
        if (other != kGrassLayer) layers.SetTrigger(kKnifeLayer, other, false);
        if (other != kHayLayer) layers.SetTrigger(kPickupLayer, other, false);
    }
    // The car drives through hay instead of being stopped by it; gathering is left to the pickup
    // sphere.
    layers.SetCollide(kCarLayer, kHayLayer, false);
    // The body and zone share the car layer, so without these two lines they would also raise
    // triggers for the grass and hay that the knives and pickup handle.
    layers.SetTrigger(kCarLayer, kGrassLayer, false);
    layers.SetTrigger(kCarLayer, kHayLayer, false);
}

// The order matters: MoveCtrl must exist before MakeSaws, because each blade stores its pointer,
// and the load bed before MakeTriggers, which hands it to CollectCtrl.
CarParts MakeCarPrefab(Scene& scene, GameObject* parent, const CarPrefabValues& values) {
    CarParts car;
    car.root = scene.CreateObject("Car", parent);
    car.root->SetTag("Car");
    car.root->transform().SetPosition(values.position);
    // The capsule's centre is lifted by half its height, so the root's origin lies at the car's
    // feet and values.position is a point on the ground.
    car.character = car.root->AddComponent<CharacterController>(
        kControllerRadius, kControllerHeight, Vec3(0.f, kControllerHeight * 0.5f, 0.f));
    car.character->SetLayer(kCarLayer);
    SetCarLayerRules(scene.physics().layers());
    car.move = car.root->AddComponent<MoveCtrl>();
    car.move->character = car.character;
    car.move->joyStick = values.joyStick;

    car.model = scene.CreateObject("Model", car.root);
    car.move->model = car.model;
    car.skin = car.root->AddComponent<SkinCtrl>();
    MakeBodies(scene, car.model, car.skin);
    car.saws = MakeSaws(scene, car.model, car.move);
    car.wheels = MakeWheels(scene, car.root, car.model);
    AddShade(scene, car.model);
    car.loadBed = scene.CreateObject("LoadBed", car.model);
    car.loadBed->transform().SetLocalPosition(kLoadBedPos);
    GameObject* smoke = scene.CreateObject("Smoke", car.model);
    smoke->transform().SetLocalPosition(kExhaustTop);
    ParticleBurst::Settings s;
    s.color = {0.55f, 0.55f, 0.55f, 0.35f};
    s.ratePerSecond = 8.f;
    s.sizeStart = 0.1f;
    s.sizeEnd = 0.3f;  // a puff of exhaust widens as it rises
    s.speed = 1.f;
    s.spreadDegrees = 15.f;
    s.gravity = 0.5f;
    car.move->smokeClip = smoke->AddComponent<ParticleBurst>(s);
    // The exhaust runs from the moment the car is built, so it does not wait for the first drive.
    car.move->smokeClip->Play();

    MakeTriggers(scene, car);
    return car;
}

// A look-alike made of one body, the first wheel set, one blade and a header, with no colliders or
// tags, so it neither cuts nor collects. Its wheels and reel still carry OneWheelCtrl. The skin
// indexes the colour table unchecked, so it must be a valid entry.
GameObject* MakeCarLook(Scene& scene, GameObject* parent, int skin) {
    GameObject* model = scene.CreateObject("CarLook" + std::to_string(skin), parent);
    AddLook(scene.CreateObject("Body", model), MeshShape::Of(MeshKind::Harvester, skin),
            kSkinBodyColors[static_cast<size_t>(skin)])
        ->SetMeshPlacement(Vec3(0.f), Vec3(2.f));
    MakeWheelSet(scene, scene.CreateObject("Wheels", model), 0);
    GameObject* saws = scene.CreateObject("Saws", model);
    AddLook(scene.CreateObject("Blade", saws), MeshShape::Saw(kBaseProngs),
            {0.75f, 0.75f, 0.8f, 1.f})
        ->SetMeshPlacement(Vec3(0.f), Vec3(kBladeHalf * 2.f));
    // The blade is the only child of saws at this point, so front() is sure to be it; the header
    // is added afterwards.
    saws->children().front()->transform().SetLocalPosition({0.f, kSawY, kSawFrontZ});
    MakeHeader(scene, saws, 1);
    AddShade(scene, model);
    return model;
}
