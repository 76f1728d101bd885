// A renderer's own material and mesh placement, kept aside for the few renderers
// that have them: made on first use, dropped by a shared material, the model
// placed by them and, without them, exactly where its object is.
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

TEST(MeshRenderer, OwnMaterialAndPlacementAreKeptUntilDropped) {
    Scene scene;
    GameObject* o = scene.CreateObject("Look");
    o->transform().SetPosition({1.f, 2.f, 3.f});
    const MaterialRef shared = Material::Make({0.2f, 0.4f, 0.6f, 1.f});
    auto* r = o->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Box), shared);

    EXPECT_FALSE(r->hasOwnMaterial());
    EXPECT_EQ(r->drawMaterial(), shared);
    EXPECT_EQ(r->ModelMatrix(), o->transform().localToWorld());
    EXPECT_EQ(r->meshScale(), Vec3(1.f));

    r->material().SetColor({1.f, 0.f, 0.f, 1.f});  // a copy of the shared one
    EXPECT_TRUE(r->hasOwnMaterial());
    EXPECT_NE(r->drawMaterial(), shared);
    EXPECT_EQ(shared->color(), Vec4(0.2f, 0.4f, 0.6f, 1.f));

    r->SetMeshPlacement({0.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    const Mat4 placed = r->ModelMatrix();
    EXPECT_EQ(Vec3(placed[3]), Vec3(1.f, 3.f, 3.f));
    EXPECT_EQ(Vec3(placed[0]), Vec3(2.f, 0.f, 0.f));

    r->SetSharedMaterial(shared);  // drops the own copy, keeps the placement
    EXPECT_FALSE(r->hasOwnMaterial());
    EXPECT_EQ(r->drawMaterial(), shared);
    EXPECT_EQ(r->ModelMatrix(), placed);

    r->SetMeshPlacement(Vec3(0.f), Vec3(1.f));
    EXPECT_EQ(r->ModelMatrix(), o->transform().localToWorld());
}
