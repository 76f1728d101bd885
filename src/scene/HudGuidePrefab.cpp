// The first-run guide: its hint panel on the HUD (under the views), the arrow
// that floats over the car, and where each step leads: the open gate of row 0
// nearest the farmyard's middle, the sale zone and the upgrade barn's zone.
#include <cmath>
#include <optional>

#include "hud/GuideCtrl.h"
#include "level/LevelMapCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/FarmyardSceneValues.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

namespace {

// The gate of an entrance cell: row 0 (at the map's start line) with its door open.
std::optional<Vec3> NearestEntrance(const LevelMapCtrl& map) {
    std::optional<Vec3> best;
    for (GameObject* cell : map.cellList()) {
        if (!cell->activeSelf()) continue;
        const auto* ctrl = cell->GetComponent<MapCellCtrl>();
        if (!ctrl || !ctrl->door || ctrl->door->gameObject().activeSelf()) continue;
        if (std::abs(cell->transform().localPosition().z - map._startZ) > 0.01f) continue;
        const Vec3 gate = cell->transform().position() - Vec3(0.f, 0.f, 0.5f * map._cellW);
        if (!best || std::abs(gate.x) < std::abs(best->x)) best = gate;
    }
    return best;
}

GameObject* MakeArrow(Scene& scene) {
    GameObject* arrow = scene.CreateObject("GuideArrow");
    auto material = Material::Make(kGuideArrow, Shading::Unlit);
    GameObject* head = scene.CreateObject("Head", arrow);
    head->transform().SetLocalRotation(math::Euler(90.f, 0.f, 0.f));  // the tip along +z
    head->transform().SetLocalPosition({0.f, 0.f, 0.2f});
    head->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Cone), material)
        ->SetMeshPlacement(Vec3(0.f), kGuideHeadSize);
    GameObject* shaft = scene.CreateObject("Shaft", arrow);
    shaft->transform().SetLocalRotation(math::Euler(90.f, 0.f, 0.f));
    shaft->transform().SetLocalPosition({0.f, 0.f, -kGuideShaftSize.y + 0.2f});
    shaft->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Cylinder), material)
        ->SetMeshPlacement(Vec3(0.f), kGuideShaftSize);
    arrow->SetActive(false);
    return arrow;
}

}  // namespace

GuideCtrl* MakeGuide(Scene& scene, GameObject* parent, const HudRefs& refs) {
    GameObject* root = ScreenRect(scene, parent, "Guide");
    auto* guide = root->AddComponent<GuideCtrl>();
    guide->hintObj =
        &Image(scene, root, "Hint", kGuideHintSize, kGuideHintPos, "popup", kGuideHintBack)
             ->gameObject();
    Pin(guide->hintObj, kTopCentre);  // under the bars, which hold the top
    guide->hintText =
        Label(scene, guide->hintObj, "Text", kGuideHintSize, {0.f, 0.f}, "", kFont, kTextLight);
    guide->arrow = MakeArrow(scene);
    if (refs.carRoot) guide->car = &refs.carRoot->transform();
    if (const LevelMapCtrl* map = refs.levelCtrl)
        guide->fieldEntrance = [map] { return NearestEntrance(*map); };
    guide->saleZone = {farmyard_scene::kSaleZone.position, farmyard_scene::kSaleZone.half};
    guide->upgradeZone = {farmyard_scene::kUpLevelZone.position, farmyard_scene::kUpLevelZone.half};
    return guide;
}
