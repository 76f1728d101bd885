/*
 * Builds the scenery round the farm: soft shade spots, trees and bushes, the belt that holds them,
 * and the rim of the pond. MakeTreeBeltPrefab plants nothing itself; it gives a TreeBeltCtrl the
 * areas to avoid and a factory. That factory goes through MakeTreePrefab, which in turn lays a
 * spot with AddContactShade. The shade material comes from the caller and is passed down
 * unchanged.
 */
#include "scene/CountrysidePrefab.h"

#include <cmath>
#include <string>

#include "farmyard/TreeBeltCtrl.h"
#include "farmyard/TreeBeltPlan.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CarSceneValues.h"
#include "scene/FarmyardSceneValues.h"

using namespace farmyard_scene;

MaterialRef MakeContactShadeMaterial() {
    // The car's own shade: every spot of the scene shares one look, so all are one draw.
    return Material::Make(car_scene::kShadeColor, Shading::Transparent, Pattern::Soft);
}

GameObject* AddContactShade(Scene& scene, GameObject* object, const Vec2& size,
                            const MaterialRef& shade, float lift) {
    GameObject* spot = scene.CreateObject("Shade", object);
    spot->transform().SetLocalPosition({0.f, lift, 0.f});
    auto* r = spot->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Plane), shade);
    r->SetMeshPlacement(Vec3(0.f), {size.x, 1.f, size.y});
    r->SetCastShadows(false);
    return spot;
}

// `kind` picks the mesh variant and also indexes `crowns` and kTreeShadeSize without a range
// check, so both need an entry for it.
GameObject* MakeTreePrefab(Scene& scene, GameObject* parent, int kind,
                           const std::vector<MaterialRef>& crowns, const MaterialRef& shade) {
    GameObject* tree = scene.CreateObject(kind == TreeSpot::kBush ? "Bush" : "Tree", parent);
    auto* look = tree->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Tree, kind),
                                                  crowns[static_cast<size_t>(kind)]);
    // A bush is low: its soft shade is shadow enough, and the sun's pass stays two draws.
    look->SetCastShadows(kind != TreeSpot::kBush);
    AddContactShade(scene, tree, Vec2(kTreeShadeSize[static_cast<size_t>(kind)]), shade, 0.01f);
    if (kind != TreeSpot::kBush) {
        // The car stops at a trunk, as at a building; it drives through a bush's leaves.
        tree->AddComponent<BoxCollider>(kTrunkHalf)->SetCenter({0.f, kTrunkHalf.y, 0.f});
    }
    return tree;
}

TreeBeltCtrl* MakeTreeBeltPrefab(Scene& scene, GameObject* parent, LevelMapCtrl* map,
                                 const std::vector<Spline*>& tracks, const MaterialRef& shade) {
    GameObject* root = scene.CreateObject("Trees", parent);
    auto* belt = root->AddComponent<TreeBeltCtrl>();
    belt->map = map;
    belt->tracks = tracks;
    belt->ground.farmyard = kTreeFreeFarmyard;
    belt->ground.bushesOnly = kBushesOnly;
    // Centre and half size become two opposite corners: centre {4, 2} with half {1, 1} gives {3,
    // 1} to {5, 3}. A new zone must join this list, or the belt is not told of it.
    for (const Zone* z : {&kSaleZone, &kUpLevelZone, &kShopZone, &kMapZone}) {
        const Vec2 at{z->position.x, z->position.z}, half{z->half.x, z->half.z};
        belt->ground.keepClear.push_back({at - half, at + half});
    }
    const Vec2 pond{kWaterPos.x, kWaterPos.z}, pondHalf = 0.5f * Vec2(kWaterSize.x, kWaterSize.z);
    belt->ground.keepClear.push_back(
        {pond - pondHalf - kPondBankWidth, pond + pondHalf + kPondBankWidth});
    belt->loadingZoneHalf = {kTrollyCollectHalf.x, kTrollyCollectHalf.z};
    std::vector<MaterialRef> crowns;
    for (const Vec4& c : kTreeColors) crowns.push_back(Material::Make(c, Shading::Lit));
    // The belt keeps this function after the method returns, so crowns and shade are captured by
    // value. The scene is captured by reference and must outlive the belt.
    belt->treeTemplate = [&scene, crowns, shade](int kind, GameObject* under) {
        return MakeTreePrefab(scene, under, kind, crowns, shade);
    };
    return belt;
}

// The depth goes into the mesh as a whole percentage of the width: a pond 10 by 6 asks for variant
// 60, scaled by 10. size.x is a divisor and must not be zero.
GameObject* MakePondBank(Scene& scene, GameObject* water, const Vec3& size) {
    GameObject* bank = scene.CreateObject("Bank", water);
    // The bank model is 1 wide: one even scale keeps its stones round.
    auto* r = bank->AddComponent<MeshRenderer>(
        MeshShape::Of(MeshKind::PondBank, static_cast<int>(std::lround(100.f * size.z / size.x))),
        Material::Make(Vec4(1.f), Shading::Lit));
    r->SetMeshPlacement(Vec3(0.f), Vec3(size.x));
    r->SetCastShadows(false);
    return bank;
}
