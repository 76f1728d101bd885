// A map cell keeps the list of renderers found under it and the renderer goes down
// that list while nothing under the cell changed. Whatever a player does to a cell
// (cut a tuft, throw a bale out, raise the grass level) shows on the next frame exactly
// as a walk of the whole tree draws it.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/render/CullBounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "render/OffscreenWindow.h"

namespace {

// Test scene of one map cell over a ground plane, with 64 tufts, a post and a bale under the cell.
// Each change starts from a fresh one, Draw renders it with or without kept lists, and the two
// pictures must agree. The scene is declared first because the initializers of the map and the
// cell create their objects in it.
struct Cell {
    Scene scene;
    MaterialRef grass = Material::Make({0.4f, 0.8f, 0.2f, 1.f}, Shading::Grass);
    MaterialRef red = Material::Make({0.9f, 0.1f, 0.1f, 1.f});
    MaterialRef hay = Material::Make({0.95f, 0.8f, 0.3f, 1.f});
    GameObject* map = scene.CreateObject("Map");
    GameObject* cell = scene.CreateObject("Cell", map);
    GameObject* post = nullptr;
    GameObject* bale = nullptr;  // lies under the first tuft, as a dropped bale does
    std::vector<GameObject*> tufts;

    Cell() {
        GameObject* ground = scene.CreateObject("Ground");
        ground->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Plane),
                                           Material::Make({0.5f, 0.4f, 0.3f, 1.f}));
        ground->transform().SetLocalScale({40.f, 1.f, 40.f});
        cell->AddComponent<CullBounds>(Vec3(0.f, 1.f, 0.f), Vec3(5.f, 1.f, 5.f));
        for (int i = 0; i < 64; ++i) {
            GameObject* t = scene.CreateObject("Grass", cell);
            t->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::GrassTuft, 5), grass)
                ->SetCastShadows(false);
            // Eight columns by eight rows, 1.1 apart from -4 to 3.7 on both axes: tuft 9 is column
            // 1, row 1, at (-2.9, 0, -2.9).
            t->transform().SetLocalPosition({(i % 8) * 1.1f - 4.f, 0.f, (i / 8) * 1.1f - 4.f});
            tufts.push_back(t);
        }
        post = Put("Post", cell, MeshKind::Box, red, {2.f, 0.f, -2.f});
        post->transform().SetLocalScale({0.8f, 2.f, 0.8f});
        // Two levels below the cell, so the kept list has to reach renderers deeper than its
        // direct children.
        bale = Put("Hay", tufts.front(), MeshKind::HayBale, hay, {0.f, 0.f, 0.f});
    }
    GameObject* Put(const char* name, GameObject* under, MeshKind kind, MaterialRef m, Vec3 at) {
        GameObject* o = scene.CreateObject(name, under);
        o->AddComponent<MeshRenderer>(MeshShape::Of(kind), std::move(m));
        o->transform().SetLocalPosition(at);
        return o;
    }
};

// One fixed view for every picture, so two of them can differ only through the scene or the way it
// was drawn.
CameraPose Above() {
    CameraPose pose;
    pose.position = {0.f, 16.f, -6.f};
    pose.rotation = math::Euler(70.f, 0.f, 0.f);
    pose.fieldOfView = 50.f;
    return pose;
}

struct Picture {
    std::vector<uint8_t> pixels;
    int instances = 0;
};

// Sets the savings on every call because the window is shared and would otherwise keep the choice
// of the draw before.
Picture Draw(Scene& scene, bool keptCells) {
    GameWindow& w = OffscreenWindow();
    RenderSavings s;
    s.keptCells = keptCells;
    w.SetRenderSavings(s);
    w.Render(scene, Above());
    return {w.ReadPixels(), w.figures().instances};
}

TEST(KeptCell, WhatChangesUnderACellShowsAsAWalkOfTheTreeDrawsIt) {
    const std::vector<std::pair<const char*, std::function<void(Cell&)>>> changes = {
        {"a tuft is cut", [](Cell& c) { c.tufts[9]->SetActive(false); }},
        {"a post moves",
         [](Cell& c) {
             c.post->transform().SetLocalPosition({-2.f, 0.f, 1.f});
         }},
        {"its renderer is switched off",
         [](Cell& c) { c.post->GetComponent<MeshRenderer>()->SetEnabled(false); }},
        {"a bale is thrown out of the cell",
         [](Cell& c) {
             // Its renderer leaves the cell's subtree but must still be drawn, now as a root
             // object at z 7, beyond the last tufts at 3.7.
             c.bale->SetParent(nullptr, true);
             c.bale->transform().SetPosition({1.f, 0.f, 7.f});
         }},
        {"a tuft gets a second model",
         [](Cell& c) {
             // The object stays the same but now carries two renderers, and both must be drawn.
             c.tufts[20]->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Box), c.red);
         }},
        {"an object is made in the cell",
         [](Cell& c) {
             c.Put("Sign", c.cell, MeshKind::Diamond, c.red, {-3.f, 0.f, 3.f});
         }},
        {"the map under the cell moves",
         [](Cell& c) {
             // Only the cell's parent moves; nothing below the cell is touched, yet all of it must
             // appear 1.5 further along x.
             c.map->transform().SetLocalPosition({1.5f, 0.f, 0.f});
         }},
        {"the grass level changes",
         [](Cell& c) {
             const MaterialRef gold = Material::Make({0.9f, 0.7f, 0.1f, 1.f}, Shading::Grass);
             // All 64 tufts go from one shared material to another, while the objects and their
             // places stay as they were.
             for (GameObject* t : c.tufts) t->GetComponent<MeshRenderer>()->SetSharedMaterial(gold);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Cell c;
        Draw(c.scene, true);  // lists the cell
        const uint32_t listedAt = c.cell->treeRevision();
        // The second draw finds the list already made; the checks below make sure it is valid and
        // that this draw left the tree revision alone.
        const Picture before = Draw(c.scene, true);
        ASSERT_TRUE(c.cell->GetComponent<CullBounds>()->kept().valid);
        ASSERT_EQ(c.cell->treeRevision(), listedAt) << "drawing changes nothing under the cell";
        change(c);
        // The kept draw comes first after the change, so it meets the list made before it; the
        // walk then gives the picture to compare with.
        const Picture kept = Draw(c.scene, true);
        const Picture walked = Draw(c.scene, false);
        EXPECT_TRUE(kept.pixels != before.pixels) << "the change shows";
        // The count also catches a model drawn extra or left out where the pixels would not show
        // it.
        EXPECT_EQ(kept.instances, walked.instances);
        EXPECT_TRUE(kept.pixels == walked.pixels) << "the kept list draws what the walk draws";
    }
    // The last draw switched kept cells off; the defaults go back for other tests using the same
    // window.
    OffscreenWindow().SetRenderSavings(RenderSavings{});
}

}  // namespace
