// The procedural models: every kind builds sound triangles (indices in range,
// unit normals, finite positions about one unit across), and the details the
// game changes (saw prongs, wheel spokes) really change the model.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace {

TEST(MeshBuilder, EveryKindBuildsSoundTriangles) {
    // Casting the counter walks the enum by value, so a kind is covered only if its value is no
    // greater than PondBank's.
    for (int k = 0; k <= static_cast<int>(MeshKind::PondBank); ++k) {
        // The detail argument cycles through 0 to 3 with the kind, so kind 6 is built with 2 and
        // no other detail.
        const MeshShape shape = MeshShape::Of(static_cast<MeshKind>(k), k % 4);
        const MeshData m = MeshBuilder::Build(shape);
        SCOPED_TRACE("kind " + std::to_string(k));
        ASSERT_FALSE(m.indices.empty());
        EXPECT_EQ(m.indices.size() % 3, 0u);
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        for (const MeshVertex& v : m.vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-3f);
            // One check covers three coordinates: a NaN or infinity in any of them leaves the sum
            // non-finite, as opposite infinities add up to NaN.
            ASSERT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z));
            // Measured from the vertical axis, so a corner at x 0.8, z 0.8 fails with about 1.13.
            ASSERT_LE(glm::length(Vec2(v.position.x, v.position.z)), 1.f);
            ASSERT_GE(v.position.y, -0.1f) << "models stand on y = 0";
            ASSERT_LE(v.position.y, 1.7f);
        }
    }
}

// The renderer culls the back faces of closed kinds: each of their triangles must turn its
// front (counter-clockwise) the way its vertices' normals point, or the side a player sees
// of a bale or a wheel is the one left out.
TEST(MeshBuilder, ClosedModelsTurnTheirFrontsOutward) {
    for (const MeshShape shape :
         {MeshShape::Of(MeshKind::Box), MeshShape::Of(MeshKind::Cylinder),
          MeshShape::Of(MeshKind::Sphere), MeshShape::Of(MeshKind::Cone),
          MeshShape::Of(MeshKind::HayBale), MeshShape::Of(MeshKind::HayBale, 1),
          MeshShape::Of(MeshKind::Wheel, 5), MeshShape::Of(MeshKind::Diamond),
          MeshShape::Of(MeshKind::Tree, 0), MeshShape::Of(MeshKind::Tree, 1),
          MeshShape::Of(MeshKind::Tree, 2), MeshShape::Of(MeshKind::Tree, MeshShape::kFarTree),
          MeshShape::Of(MeshKind::Tree, MeshShape::kFarTree + 1),
          MeshShape::Of(MeshKind::Tree, MeshShape::kFarTree + 2)}) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(shape.kind)) + " detail " +
                     std::to_string(shape.detail));
        const MeshData m = MeshBuilder::Build(shape);
        int inward = 0;
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                             &c = m.vertices[m.indices[t + 2]];
            const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-6f) continue;  // a sliver at a sphere's pole
            if (glm::dot(glm::normalize(face), a.normal + b.normal + c.normal) < 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

// The driver sets up every triangle it is sent, one with no area too: a sphere's pole or a
// full disc's centre must not send the halves of their quads that close to a point.
TEST(MeshBuilder, NoModelSendsTrianglesWithoutArea) {
    for (int k = 0; k <= static_cast<int>(MeshKind::PondBank); ++k)
        for (int detail = 0; detail < 4; ++detail) {
            const MeshData m = MeshBuilder::Build(MeshShape::Of(static_cast<MeshKind>(k), detail));
            int flat = 0;
            for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                const Vec3 &a = m.vertices[m.indices[t]].position,
                           &b = m.vertices[m.indices[t + 1]].position,
                           &c = m.vertices[m.indices[t + 2]].position;
                flat += glm::length(glm::cross(b - a, c - a)) < 1e-10f;
            }
            EXPECT_EQ(flat, 0) << "kind " << k << " detail " << detail;
        }
}

TEST(MeshBuilder, GrassBendsFromItsRootsToItsTips) {
    const MeshData tuft = MeshBuilder::Build(MeshShape::Of(MeshKind::GrassTuft));
    for (const MeshVertex& v : tuft.vertices) {
        if (v.position.y < 0.01f) {
            EXPECT_EQ(v.bend, 0.f) << "roots stay in the ground";
        }
        // Heights from 0.01 to 0.6 go unchecked, leaving the blend between root and tip free.
        if (v.position.y > 0.6f) {
            EXPECT_EQ(v.bend, 1.f) << "tips lean away from the saw";
        }
    }
}

TEST(MeshBuilder, ProngsAndSpokesMakeDifferentModels) {
    size_t last = 0;
    // Counts must stay in ascending order, since each model is compared with the one before.
    for (int prongs : {3, 4, 6, 8}) {
        const size_t n = MeshBuilder::Build(MeshShape::Saw(prongs)).indices.size();
        EXPECT_GT(n, last) << prongs << " prongs";
        last = n;
    }
    EXPECT_NE(MeshBuilder::Build(MeshShape::Of(MeshKind::Wheel, 4)).indices.size(),
              MeshBuilder::Build(MeshShape::Of(MeshKind::Wheel, 6)).indices.size());
}

}  // namespace
