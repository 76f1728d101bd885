// The trees and bushes round the farm and the field, on all thirty maps of the
// real scene: none stands on a cell, a zone, a building, the pond or the
// trolley line, every map has its belt, and a map always gets the same one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "farmyard/TreeBeltCtrl.h"
#include "farmyard/TrolleyMoveCtrl.h"
#include "level/LevelMapCtrl.h"
#include "level/WaterCtrl.h"
#include "platform/motion/Spline.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "render/FarmFixture.h"
#include "scene/FarmyardSceneValues.h"
#include "scene/LevelSceneValues.h"

namespace {

using namespace farmyard_scene;

struct Footprint {  // a tree's crown on the ground, world units
    Vec2 at;
    float radius;
};

// How far the model reaches sideways from its trunk, in model units.
float ReachOf(const MeshShape& shape) {
    float r = 0.f;
    for (const MeshVertex& v : MeshBuilder::Build(shape).vertices)
        r = std::max(r, glm::length(Vec2(v.position.x, v.position.z)));
    return r;
}

Footprint FootprintOf(GameObject& tree) {
    const auto* look = tree.GetComponent<MeshRenderer>();
    const Vec3 p = tree.transform().position();
    return {{p.x, p.z}, ReachOf(look->mesh()) * tree.transform().localScale().x};
}

float Gap(const Vec2& lo, const Vec2& hi, const Vec2& p) {
    return GroundRect{lo, hi}.DistanceTo(p);
}

struct Obstacle {
    std::string what;
    Vec2 lo, hi;
};

// What a tree must not stand on in the farm as the scene has it now: every zone
// trigger and building wall, and the pond with its bank.
std::vector<Obstacle> FarmObstacles(FarmParts& f) {
    std::vector<Obstacle> out;
    std::vector<BoxCollider*> boxes;
    for (GameObject* root : f.scene->roots()) root->GetComponentsInChildren(boxes);
    for (BoxCollider* b : boxes) {
        const std::string& tag = b->tag();
        const bool zone = tag == "Sale" || tag == "UpLevel" || tag == "Shop" || tag == "Map" ||
                          tag == "TrollyCollect";
        bool building = false;
        for (GameObject* g : f.farm.yard.buildings) building |= &b->gameObject() == g;
        if (!zone && !building) continue;
        const PhysicsBounds w = b->WorldShape().Bounds();
        out.push_back(
            {tag.empty() ? b->gameObject().name() : tag, {w.min.x, w.min.z}, {w.max.x, w.max.z}});
    }
    const Vec3 pond = f.farm.yard.water->transform().position();
    const Vec2 half = 0.5f * Vec2(kWaterSize.x, kWaterSize.z) + kPondBankWidth;
    out.push_back({"pond", Vec2(pond.x, pond.z) - half, Vec2(pond.x, pond.z) + half});
    return out;
}

float GapToTrack(const Spline& track, const Vec2& p) {
    float best = 1e9f;
    for (int i = 0; i <= 2000; ++i) {
        const Vec3 q = track.PositionAt(static_cast<float>(i) / 2000.f);
        best = std::min(best, glm::length(Vec2(q.x, q.z) - p));
    }
    return best;
}

}  // namespace

TEST(TreeBelt, NoTreeStandsOnACellZoneBuildingPondOrTheTrolleyLineOnAnyMap) {
    FarmFixture f;
    f.Frames(2);
    TreeBeltCtrl& belt = *f.farm.yard.trees;
    const float cellHalf = 0.5f * level_scene::kCellW;
    const float trolleyHalf = 0.5f * std::max(kTrolleySize.x, kHeadSize.x);
    for (int map = 1; map <= PlayerState::mapLevMax; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        f.farm.map->GetMapInfo(map);
        f.Frames(3);  // a physics step places what moved
        const std::vector<GameObject*> trees = belt.ShownTrees();
        ASSERT_GE(trees.size(), 40u) << "a belt round the farm and the field";
        const std::vector<Obstacle> farm = FarmObstacles(f);
        const Spline* track = f.farm.yard.trolley.move->usingOndrelLine();
        ASSERT_NE(track, nullptr);
        for (GameObject* tree : trees) {
            const Footprint t = FootprintOf(*tree);
            for (GameObject* cell : f.farm.map->cellList()) {
                if (!cell->activeSelf()) continue;
                const Vec3 c = cell->transform().position();
                ASSERT_GT(Gap(Vec2(c.x, c.z) - cellHalf, Vec2(c.x, c.z) + cellHalf, t.at), t.radius)
                    << tree->name() << " at " << t.at.x << "," << t.at.y << " over a cell";
            }
            for (const Obstacle& o : farm)
                ASSERT_GT(Gap(o.lo, o.hi, t.at), t.radius)
                    << tree->name() << " at " << t.at.x << "," << t.at.y << " r " << t.radius
                    << " on " << o.what << " " << o.lo.x << "," << o.lo.y << " " << o.hi.x << ","
                    << o.hi.y;
            ASSERT_GT(GapToTrack(*track, t.at), t.radius + trolleyHalf)
                << tree->name() << " at " << t.at.x << "," << t.at.y << " on the trolley line";
            // A trunk stops the car where the tree stands, not where it stood on the last map.
            if (const auto* trunk = tree->GetComponent<BoxCollider>()) {
                const PhysicsBounds placed = trunk->bounds();
                ASSERT_NEAR(0.5f * (placed.min.x + placed.max.x), t.at.x, 1e-3f) << tree->name();
                ASSERT_NEAR(0.5f * (placed.min.z + placed.max.z), t.at.y, 1e-3f) << tree->name();
            }
        }
    }
}

TEST(TreeBelt, AMapGetsTheSameBeltEachTimeAndAnotherMapItsOwn) {
    FarmFixture f;
    f.Frames(2);
    auto positions = [&](int map) {
        f.farm.map->GetMapInfo(map);
        std::vector<std::pair<float, float>> at;
        for (GameObject* t : f.farm.yard.trees->ShownTrees())
            at.emplace_back(t->transform().position().x, t->transform().position().z);
        std::sort(at.begin(), at.end());
        return at;
    };
    const auto first = positions(4);
    EXPECT_NE(positions(9), first);
    EXPECT_EQ(positions(4), first);
}
