// Which procedural model a renderer shows: a kind plus one detail number.
//
// The game never loads model files; every model is built from a MeshShape by
// the renderer (MeshBuilder makes the triangles, the GL side uploads them once
// per distinct shape). A shape is a plain value, so "mesh lists" and "mesh
// slots" of the game are vectors of MeshShape and a MeshRenderer field:
//
//   std::vector<MeshShape> sawMeshList{MeshShape::Saw(3), MeshShape::Saw(4), MeshShape::Saw(6)};
//   sawMeshHolder->SetMesh(sawMeshList[n]);          // mesh replacement
//
// `detail` means: prongs of a SawBlade, spokes of a Wheel, the roof of a
// Building (0 gable, 1 gable with a chimney, 2 hipped, 3 shed), blades of a GrassTuft,
// the skin of a Harvester, the style of a Tree (0 broadleaf, 1 fir, 2 bush; kFarTree more
// for the same with fewer sides, as the renderer draws it far away), the
// depth of a PondBank's pond in hundredths of its width;
// other kinds ignore it. Every model is about one world unit across, centred on
// the object's origin with its base at y = 0 unless noted in MeshKind.
#pragma once

#include <cstddef>
#include <functional>

enum class MeshKind {
    Box,           // unit cube, base at y = 0
    Cylinder,      // radius 0.5, height 1, axis +Y, base at y = 0
    Sphere,        // radius 0.5, centred at y = 0.5
    Cone,          // radius 0.5, height 1, tip up
    Plane,         // 1 x 1 in XZ at y = 0, facing up
    WaterPlane,    // like Plane, textured with ripples scrolled by "_BaseMap"
    GrassTuft,     // a clump of crossed blades, 1 unit tall; bends away from "_PlayerPos"
    HayBale,       // a round bale lying on its side (axis X), 1 across; detail 1: its shadow's
                   // stand-in, a four-sided prism of about the same outline
    Wheel,         // tyre and hub, axis X, radius 0.5, centred at y = 0.5
    SawBlade,      // flat disc with `detail` prongs, in XZ, radius 0.5
    Fence,         // posts and two rails along X, 1 long, 0.6 tall
    Door,          // a gate of slats along X, 1 long, 0.8 tall, between two capped posts
    Building,      // cream walls, door and windows on +Z, a sign over the door (style 0
                   // upgrade, 1 shop, 2 map, 3 sale), the roof in the material colour
    Rail,          // two rails and sleepers on a dirt bed along Z, 1 long
    Diamond,       // an octahedron gem, centred at y = 0.5
    Ring,          // a flat torus in XZ, outer radius 0.5, for zone marks on the ground
    Tree,          // `detail` 0 broadleaf (trunk and round crown, 1.5 tall), 1 fir (1.5 tall),
                   // 2 bush (0.5 tall); the crown in the material colour
    Harvester,     // the car's body of skin `detail` (0..3), half size: the car scales it by 2
    CutterHeader,  // the open frame over the saws, 1 long along X
    Reel,          // the cutter reel, axis X, radius 0.5, centred at y = 0.5, 1 long
    ZonePad,       // a painted pad on the ground, 1 x 1: white border, fill in the material
                   // colour, the zone's icon in the middle (`detail` 0 sell, 1 upgrade,
                   // 2 shop, 3 map, 4 trolley)
    PondBank,      // the rim round a pond 1 wide (x) and `detail`/100 deep (z): earth sloping
                   // to the grass, mud at the water, stones and reeds; lay it over a WaterPlane
};

struct MeshShape {
    MeshKind kind = MeshKind::Box;
    int detail = 0;

    static constexpr int kFarTree = 3;  // added to a Tree's style: its far model

    static MeshShape Of(MeshKind k, int d = 0) { return MeshShape{k, d}; }
    static MeshShape Saw(int prongs) { return MeshShape{MeshKind::SawBlade, prongs}; }

    friend bool operator==(const MeshShape&, const MeshShape&) = default;
};

template <>
struct std::hash<MeshShape> {
    size_t operator()(const MeshShape& s) const noexcept {
        return (static_cast<size_t>(s.kind) << 16) ^ static_cast<size_t>(s.detail);
    }
};
