// The exact overlap tests and the spatial grid under the trigger physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/SpatialGrid.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Touching counts as overlap: two boxes of half side 0.5 with centres 1 apart meet exactly and
// must report true, while 1.01 apart must report false.
TEST(PhysicsShape, OverlapTable) {
    const Quat yaw45 = math::Euler(0, 45, 0);
    const Quat tilt = math::Euler(30, 20, 10);
    struct Case {
        const char* name;
        PhysicsShape a, b;
        bool overlap;
    };
    // A box turned by 45 degrees reaches 0.707 along x instead of 0.5. So it gets into a box at x
    // 1.15, whose near face is at 0.65. The sphere off the corner is sqrt(0.3² + 0.3²) = 0.424
    // from it, more than its radius of 0.4, though it is only 0.3 past each face.
    const Case cases[] = {
        {"aligned boxes touching", PhysicsShape::Box({0, 0, 0}, Vec3(0.5f)),
         PhysicsShape::Box({1, 0, 0}, Vec3(0.5f)), true},
        {"aligned boxes apart", PhysicsShape::Box({0, 0, 0}, Vec3(0.5f)),
         PhysicsShape::Box({1.01f, 0, 0}, Vec3(0.5f)), false},
        // Bounds overlap, the turned box's corner stops short: only the real test knows.
        {"turned box clear of a corner", PhysicsShape::Box({0, 0, 0}, Vec3(0.5f), yaw45),
         PhysicsShape::Box({1.1f, 0, 1.1f}, Vec3(0.5f)), false},
        {"turned box reaching in", PhysicsShape::Box({0, 0, 0}, Vec3(0.5f), yaw45),
         PhysicsShape::Box({1.15f, 0, 0}, Vec3(0.5f)), true},
        {"tilted boxes, edge against edge", PhysicsShape::Box({0, 0, 0}, {1, 0.2f, 0.2f}, tilt),
         PhysicsShape::Box({0, 0.9f, 0}, {0.2f, 0.2f, 1}, glm::inverse(tilt)), false},
        {"sphere off a box corner", PhysicsShape::Sphere({1.3f, 1.3f, 0}, 0.4f),
         PhysicsShape::Box({0, 0, 0}, Vec3(1.f)), false},
        {"sphere on a box face", PhysicsShape::Sphere({1.3f, 0.9f, 0}, 0.4f),
         PhysicsShape::Box({0, 0, 0}, Vec3(1.f)), true},
        {"sphere inside a turned box", PhysicsShape::Sphere({0.2f, 0, 0}, 0.1f),
         PhysicsShape::Box({0, 0, 0}, Vec3(1.f), tilt), true},
        {"spheres apart", PhysicsShape::Sphere({0, 0, 0}, 1), PhysicsShape::Sphere({2.1f, 0, 0}, 1),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on argument order, which matters most for the pairs of a
        // sphere and a box.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlap) << c.name << " (swapped)";
        // Bounds may overlap where the shapes don't, but never the reverse: a caller that tests
        // bounds first would otherwise lose real overlaps.
        if (c.overlap) {
            EXPECT_TRUE(c.a.Bounds().Overlaps(c.b.Bounds())) << c.name;
        }
    }
}

TEST(PhysicsShape, ColliderTakesScaleRotationAndCenterFromItsParents) {
    Scene scene;
    GameObject* plane = scene.CreateObject("grassPlane");
    plane->transform().SetPosition({10, 0, 20});
    // Uneven scale on x and z shows which side of the tuft ends up on which world axis after the
    // turn.
    plane->transform().SetLocalScale(Vec3(9.f, 1.f, 3.f));
    plane->transform().SetLocalRotation(math::Euler(0, 90, 0));
    GameObject* tuft = scene.CreateObject("tuft", plane);
    tuft->transform().SetLocalPosition({0.45f, 0, 0});
    auto* box = tuft->AddComponent<BoxCollider>(Vec3(0.02f, 0.2f, 0.02f));
    box->SetCenter({0, 0.2f, 0});
    const PhysicsShape s = box->WorldShape();
    // The centre offset goes through the whole parent chain, so it is turned and scaled like any
    // point of the tuft.
    const Vec3 expected = tuft->transform().TransformPoint({0, 0.2f, 0});
    EXPECT_NEAR(glm::distance(s.center, expected), 0.f, 1e-4f);
    // A quarter turn is folded into the sides: the plane's x now runs along world z.
    EXPECT_TRUE(s.axisAligned);
    // 0.02 times the plane's z scale of 3 gives 0.06 along world x, and 0.02 times its x scale of
    // 9 gives 0.18 along world z.
    EXPECT_NEAR(s.halfExtents.x, 0.06f, 1e-5f);
    EXPECT_NEAR(s.halfExtents.y, 0.2f, 1e-5f);
    EXPECT_NEAR(s.halfExtents.z, 0.18f, 1e-5f);
    // A turn of 30 degrees can't be expressed by swapping sides. No step runs in between, so
    // WorldShape must read the current transforms.
    plane->transform().SetLocalRotation(math::Euler(0, 30, 0));
    EXPECT_FALSE(box->WorldShape().axisAligned);
}

TEST(SpatialGrid, ReportsEachEntryOnceAndForgetsRemovedOnes) {
    Scene scene;
    std::vector<Collider*> c;
    // The colliders serve only as identities here; the grid is given the bounds below, not their
    // own shapes.
    for (int i = 0; i < 4; ++i) c.push_back(scene.CreateObject("c")->AddComponent<BoxCollider>());
    SpatialGrid grid(1.f);
    const PhysicsBounds small{{0.1f, 0, 0.1f}, {0.4f, 1, 0.4f}};
    const PhysicsBounds wide{{-3.5f, 0, -2.5f}, {3.5f, 1, 2.5f}};     // many cells
    const PhysicsBounds huge{{-500, 0, -500}, {500, 1, 500}};         // kept aside
    const PhysicsBounds far{{-40.5f, 0, 70.2f}, {-40.1f, 1, 70.4f}};  // makes the grid grow
    grid.Insert(*c[0], small);
    grid.Insert(*c[1], wide);
    grid.Insert(*c[2], huge);
    grid.Insert(*c[3], far);
    auto query = [&](const PhysicsBounds& area) {
        std::vector<Collider*> out;
        // Nothing removes duplicates, so an entry reported once per cell would make the list too
        // long and fail the comparison. Sorting leaves the order of reports open.
        grid.Query(area, [&](Collider& x, const PhysicsBounds&, uint32_t) { out.push_back(&x); });
        std::sort(out.begin(), out.end());
        return out;
    };
    // Takes a copy, so sorting all of c below doesn't change which collider each index means.
    auto sorted = [](std::vector<Collider*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(query({{-2, 0, -2}, {2, 1, 2}}), sorted({c[0], c[1], c[2]}));
    EXPECT_EQ(query({{-41, 0, 70}, {-40, 1, 71}}), sorted({c[2], c[3]}));
    // The small entry ends at 0.4, just short of this area, so being close by must not be enough
    // to get it reported.
    EXPECT_EQ(query({{0.5f, 0, 0.5f}, {0.9f, 1, 0.9f}}), sorted({c[1], c[2]}));
    EXPECT_EQ(query({{900, 0, 900}, {901, 1, 901}}), sorted({}));       // off every cell
    EXPECT_EQ(query({{-900, 0, 0}, {-499, 1, 1}}), sorted({c[2]}));     // off the cells' side
    EXPECT_EQ(query({{-1000, 0, -1000}, {1000, 1, 1000}}), sorted(c));  // over all of them
    // Removal is given the same bounds as the insertion. A second removal of the same entry must
    // return false and leave the rest alone.
    EXPECT_TRUE(grid.Remove(*c[1], wide));
    EXPECT_TRUE(grid.Remove(*c[2], huge));
    EXPECT_FALSE(grid.Remove(*c[2], huge));
    EXPECT_EQ(query({{-2, 0, -2}, {2, 1, 2}}), sorted({c[0]}));
    // The small and the far entry remain.
    EXPECT_EQ(grid.size(), 2u);
}

}  // namespace
