// Triangles of the game's procedural models (MeshShape), built on the CPU.
//
// The renderer builds each distinct shape once and uploads it; the geometry is
// plain data so it can be checked without a GL context:
//
//   MeshData saw = MeshBuilder::Build(MeshShape::Saw(6));
//   // saw.vertices[i].position, .normal, .uv, .tint, .bend; saw.indices
//
// A vertex's tint multiplies the material colour when tint.w is 1 and replaces
// it when tint.w is 0, so one model can carry fixed details (a red roof, dark
// tyres) next to the parts that take the material (walls, the car body).
// `bend` is 0 at the foot of a grass blade and 1 at its tip.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/render/MeshShape.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 tint{1.f};
    float bend = 0.f;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

// How a grass blade's corners are lit and shaded (MeshBuilder::GrassTuft): every corner's
// normal tilts up from the tuft's middle by kNormalLift, and the roots are darker than the
// tip. The grass program works them out from a corner's place and bend when a batch of
// tufts sends nothing else (TuftBatches).
struct GrassBlade {
    static constexpr float kNormalLift = 1.5f;
    static constexpr float kRootShade = 0.6f;
    static constexpr float kTipShade = 1.12f;
};

class MeshBuilder {
  public:
    static MeshData Build(const MeshShape& shape);

  private:
    explicit MeshBuilder(MeshData& out) : _out(out) {}

    // Building blocks; each appends to _out under the current placement.
    void Box(const Vec3& center, const Vec3& size, const Vec4& tint);
    void Cylinder(const Vec3& base, float radius, float height, int sides, const Vec4& tint);
    void CylinderX(const Vec3& center, float radius, float length, int sides, const Vec4& tint);
    void Sphere(const Vec3& center, float radius, int rings, int sides, const Vec4& tint);
    void Cone(const Vec3& base, float radius, float height, int sides, const Vec4& tint);
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& tint,
              float bendA = 0, float bendB = 0);
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& tint);
    // A box whose top is `lean` narrower on every side (a cabin's glass).
    void TaperBox(const Vec3& center, const Vec3& size, float lean, const Vec4& tint);
    void Disc(const Vec3& center, float inner, float outer, int sides, float height,
              const Vec4& tint);
    uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& uv, const Vec4& tint, float bend = 0);

    void GrassTuft(int blades);
    void HayBale(bool shadowOnly);
    void Wheel(int spokes);
    void SawBlade(int prongs);
    void Fence();
    void Door();
    void Building(int style);
    void Sign(int style);  // the board over a building's door, with its zone's icon
    void Rail();
    void Diamond();
    // MeshBuilderNature.cpp
    void Tree(int style);
    void PondBank(int depthPercent);
    // Flat shapes lying at height y, for paint on the ground (MeshBuilderFarm.cpp).
    void RoundedRect(float halfX, float halfZ, float corner, float y, const Vec4& tint);
    void FlatDisc(float x, float z, float radius, float y, const Vec4& tint);
    void FlatBox(float x0, float z0, float x1, float z1, float y, const Vec4& tint);
    void ZonePad(int icon);
    void ZoneIcon(int icon);
    void Harvester(int skin);  // MeshBuilderCar.cpp
    void CutterHeader();
    void Reel();

    MeshData& _out;
    Mat4 _place{1.f};  // applied to every vertex added
};
