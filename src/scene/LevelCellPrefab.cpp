#include "scene/LevelCellPrefab.h"

#include "level/MapCellCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CullBounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CountrysidePrefab.h"
#include "scene/LevelSceneValues.h"
#include "scene/LevelTuftPrefab.h"

using namespace level_scene;

namespace {

// A solid fence piece of `length` world units along the object's x, base on the ground.
void AddFence(Scene& scene, GameObject* o, float length, const MaterialRef& material, MeshKind kind,
              const MaterialRef& shade) {
    o->AddComponent<MeshRenderer>(MeshShape::Of(kind), material)
        ->SetMeshPlacement(Vec3(0.f), {length, 1.f, 1.f});
    if (shade) AddContactShade(scene, o, {length + kFenceShadeWidth.x, kFenceShadeWidth.y}, shade);
    auto* box =
        o->AddComponent<BoxCollider>(Vec3(0.5f * length, 0.5f * kWallHeight, 0.5f * kWallThick));
    box->SetCenter({0.f, 0.5f * kWallHeight, 0.f});
}

GameObject* MakeWall(Scene& scene, GameObject* cell, const char* name, const Vec3& at, float yawDeg,
                     const LevelMaterials& m) {
    GameObject* wall = scene.CreateObject(name, cell);
    wall->transform().SetLocalPosition(at);
    wall->transform().SetLocalRotation(math::Euler(0.f, yawDeg, 0.f));
    AddFence(scene, wall, kCellW, m.fence, MeshKind::Fence, m.shade);
    return wall;
}

// The down fence: the gate with a fence piece either side. The pieces belong to
// the door, so an entrance cell (door off) opens its whole side to the farmyard:
// a car driven straight up never catches on a piece beside its gate, nor on the
// two pieces that met between the gates of neighbouring entrance cells.
GameObject* MakeDownWall(Scene& scene, GameObject* cell, const LevelMaterials& m,
                         BoxCollider*& door) {
    GameObject* wall = scene.CreateObject("DownWall", cell);
    wall->transform().SetLocalPosition({0.f, 0.f, -0.5f * kCellW});
    GameObject* gate = scene.CreateObject("Door", wall);
    AddFence(scene, gate, kGateWidth, m.door, MeshKind::Door, m.shade);
    door = gate->GetComponent<BoxCollider>();
    const float piece = 0.5f * (kCellW - kGateWidth);
    for (const float side : {-1.f, 1.f}) {
        GameObject* part = scene.CreateObject(side < 0 ? "FenceL" : "FenceR", gate);
        part->transform().SetLocalPosition({side * 0.5f * (kGateWidth + piece), 0.f, 0.f});
        AddFence(scene, part, piece, m.fence, MeshKind::Fence, m.shade);
    }
    return wall;
}

}  // namespace

GameObject* MakeCellPrefab(Scene& scene, GameObject* parent, const CellPrefabValues& values) {
    const LevelMaterials& m = values.materials;
    GameObject* cell = scene.CreateObject("Cell", parent);
    auto* ctrl = cell->AddComponent<MapCellCtrl>();
    // Everything of the cell draws inside its square: tufts by a fence scatter up to
    // about 0.3 past the edge and their blades lean further; the door is the tallest part.
    cell->AddComponent<CullBounds>(Vec3(0.f, kCellDrawHeight * 0.5f, 0.f),
                                   Vec3(0.5f * kCellW + kCellDrawMargin, kCellDrawHeight * 0.5f,
                                        0.5f * kCellW + kCellDrawMargin));

    GameObject* plane = scene.CreateObject("GrassPlane", cell);
    plane->transform().SetLocalScale(Vec3(kGrassPlaneScale));
    ctrl->groundRend = plane->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Plane), m.soil);
    ctrl->groundRend->SetMeshPlacement(Vec3(0.f), Vec3(kCellW / kGrassPlaneScale));
    ctrl->groundLevMaterList = m.ground;
    ctrl->grassPlane = plane;

    const float e = 0.5f * kCellW;
    ctrl->leftWall = MakeWall(scene, cell, "LeftWall", {-e, 0.f, 0.f}, 90.f, m);
    ctrl->rightWall = MakeWall(scene, cell, "RightWall", {e, 0.f, 0.f}, 90.f, m);
    ctrl->upWall = MakeWall(scene, cell, "UpWall", {0.f, 0.f, e}, 0.f, m);
    ctrl->downWall = MakeDownWall(scene, cell, m, ctrl->door);
    ctrl->grassLevMaterList = m.grass;

    const TuftPrefabValues tuft{
        .grassMaterial = m.grass.front(),
        .hayLevMaterList = std::make_shared<const std::vector<MaterialRef>>(m.hay),
        .parentScale = kGrassPlaneScale,
        .shade = m.shade};
    ctrl->grassPre = [&scene, tuft](GameObject* under) {
        return MakeTuftPrefab(scene, under, tuft);
    };
    return cell;
}
