// A stand-in of the largest map for the render benchmark: the level asset's
// grid of 8-unit cells with their grass planes, fences where walls stand, 211
// tufts per cell in the planting pattern, 2,000 bales on the ground, the four
// farmyard buildings and a car, all with shared materials per grass level as
// the game's prefabs use them.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"

// Fills a scene with a fixed benchmark load read from a level file and reports how much was
// placed. The level's comma-separated numbers become a row-by-row grid, and each non-zero cell
// gets a ground plane, its border fences and its tufts under one map object. Yard, buildings,
// bales and car hang under a separate world object. The returned counts cover only cells, tufts
// and bales, so tufts is 211 times cells.
struct BenchField {
    int cells = 0;
    int tufts = 0;
    int bales = 0;
};

// The file must hold "info" as a string of integers and a non-zero "h", which divides the number
// count to give the row width. Text that isn't JSON, or an entry that isn't a number, ends the
// build with an exception.
inline BenchField BuildBenchField(Scene& scene, const std::string& levelFile, int baleCount) {
    std::ifstream in(levelFile);
    const nlohmann::json asset = nlohmann::json::parse(in);
    std::vector<int> grid;
    std::stringstream info(asset["info"].get<std::string>());
    for (std::string v; std::getline(info, v, ',');) grid.push_back(std::stoi(v));
    const int h = asset["h"].get<int>(), w = static_cast<int>(grid.size()) / h;

    auto put = [&](GameObject* parent, const char* name, MeshKind kind, const MaterialRef& m,
                   Vec3 pos, Vec3 scale, float yaw = 0.f) {
        GameObject* o = scene.CreateObject(name, parent);
        o->AddComponent<MeshRenderer>(MeshShape::Of(kind), m);
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalScale(scale);
        o->transform().SetLocalRotation(math::Euler(0.f, yaw, 0.f));
        return o;
    };
    const MaterialRef soil =
        Material::Make({0.55f, 0.7f, 0.35f, 1.f}, Shading::Lit, Pattern::Stripes);
    const MaterialRef wood =
        Material::Make({0.75f, 0.55f, 0.35f, 1.f}, Shading::Lit, Pattern::Planks);
    const MaterialRef yard =
        Material::Make({0.78f, 0.72f, 0.6f, 1.f}, Shading::Lit, Pattern::Checker);
    const MaterialRef walls =
        Material::Make({0.95f, 0.9f, 0.8f, 1.f}, Shading::Lit, Pattern::Planks);
    const Vec4 grassColors[] = {
        {0.35f, 0.75f, 0.25f, 1}, {0.55f, 0.78f, 0.2f, 1}, {0.25f, 0.6f, 0.3f, 1}};
    std::vector<MaterialRef> grass, hay;
    for (const Vec4& c : grassColors) {
        grass.push_back(Material::Make(c, Shading::Grass));
        // The blue part is read from hay's size before the push, so the three bale materials get
        // 0.35, 0.45 and 0.55.
        hay.push_back(Material::Make({0.95f, 0.8f, 0.35f + 0.1f * hay.size(), 1.f}));
    }

    BenchField f;
    GameObject* world = scene.CreateObject("World");
    // Lies slightly below zero so that it doesn't fight for depth with the cell planes at height
    // 0.
    put(world, "Ground", MeshKind::Plane, yard, {0, -0.01f, 10}, {120, 1, 60});
    for (int i = 0; i < 4; ++i)
        put(world, "Building", MeshKind::Building, walls, {-15.f + 10.f * i, 0, 4}, {7, 6, 6}, 180);
    GameObject* map = scene.CreateObject("Map");
    const float cellW = 8.f, startZ = 26.f, left = -0.5f * cellW * w;
    for (int j = 0; j < static_cast<int>(grid.size()); ++j) {
        if (grid[j] == 0) continue;
        const int level = grid[j], r = j / w, c = j % w;
        const Vec3 at{left + cellW * c, 0, startZ + cellW * r};
        GameObject* cell = scene.CreateObject("Cell", map);
        cell->transform().SetLocalPosition(at);
        put(cell, "GrassPlane", MeshKind::Plane, soil, {0, 0, 0}, {cellW, 1, cellW});
        // Four pieces scaled to 2 and set at -3, -1, 1 and 3 span an 8-unit side: along x for yaw
        // 0, along z otherwise.
        auto wall = [&](bool stands, Vec3 p, float yaw) {
            if (stands)
                for (int k = 0; k < 4; ++k)
                    put(cell, "Fence", MeshKind::Fence, wood,
                        p + (yaw == 0.f ? Vec3(-3 + 2.f * k, 0, 0) : Vec3(0, 0, -3 + 2.f * k)),
                        {2, 1.2f, 1}, yaw);
        };
        const int n = static_cast<int>(grid.size());
        // The edge test must come before the neighbour's read: at column 0, grid[j - 1] is the
        // previous row's last cell, or lies before the array when j is 0. Two filled neighbours
        // get no fence between them.
        wall(c == 0 || grid[j - 1] == 0, {-4, 0, 0}, 90.f);
        wall(c == w - 1 || grid[j + 1] == 0, {4, 0, 0}, 90.f);
        wall(j + w >= n || grid[j + w] == 0, {0, 0, 4}, 0.f);
        wall(j < w || grid[j - w] == 0, {0, 0, -4}, 0.f);
        GameObject* plane = scene.CreateObject("Tufts", cell);
        plane->transform().SetLocalScale({cellW, 1, cellW});
        for (int i = 0; i < 211; ++i) {
            // Fills rows of 14: i = 0 gives (-7, -7), i = 209 gives (7, 6), and the last tuft
            // starts a new row at (8, -7).
            const int x = i / 14 - 7, z = i % 14 - 7;
            GameObject* t = scene.CreateObject("Tuft", plane);
            t->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::GrassTuft),
                                          grass[(level - 1) % grass.size()]);
            // Positions are in the parent's scaled space: x = -7 gives -0.45, which the scale of 8
            // turns into -3.6 units from the cell's centre.
            t->transform().SetLocalPosition({0.45f * x / 7, 0, 0.45f * z / 7});
            t->transform().SetLocalScale({0.09f, 0.8f, 0.09f});
            ++f.tufts;
        }
        ++f.cells;
    }
    uint32_t seed = 12345;
    auto unit = [&seed] {
        // Unsigned overflow wraps by design, and the fixed start repeats the same number sequence
        // each run. Dropping the low 8 bits leaves 24, which a float holds exactly, so the result
        // stays below 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < baleCount; ++i)
        put(world, "Bale", MeshKind::HayBale, hay[i % hay.size()],
            {left + unit() * cellW * w, 0, startZ + unit() * cellW * h}, Vec3(0.8f),
            unit() * 360.f);
    f.bales = baleCount;
    put(world, "Car", MeshKind::Box, Material::Make({0.9f, 0.3f, 0.2f, 1}), {0, 0, 20},
        {1.6f, 1.f, 2.4f});
    return f;
}
