// What a renderer's surface looks like: a colour, an optional procedural
// texture with offsets by property name, and how it is shaded.
//
// Materials are shared by handle (MaterialRef): every tuft of grass level 2
// points at the same Material, and the renderer draws all renderers that share
// a (mesh, material) pair in one instanced draw. A renderer that needs its own
// copy (the water scrolling its "_BaseMap") asks MeshRenderer::material(),
// which makes the copy on first use, as an engine's per-renderer material does.
//
//   auto grass2 = Material::Make({0.45f, 0.75f, 0.25f, 1.f}, Shading::Grass);
//   rend->SetSharedMaterial(grass2);
//   waterRend->material().SetTextureOffset("_BaseMap", {u, 0.f});
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/MathTypes.h"

enum class Shading {
    Lit,          // sun and sky light, casts and takes shadows
    Grass,        // lit, swaying, bent away from the global "_PlayerPos"
    Unlit,        // flat colour (marks on the ground, glowing effects)
    Transparent,  // lit, blended by colour alpha, drawn after the opaque world
};

enum class Pattern {
    None,     // plain colour
    Ripples,  // water waves, scrolled by the "_BaseMap" offset
    Stripes,  // mown-lawn stripes along Z
    Planks,   // wooden boards (buildings, doors, fences)
    Checker,  // a two-tone checker (the farmyard's paving)
    Soft,     // a round spot fading to its rim (shade under objects); needs blending
    Stubble,  // cut stalks on soil: the field's ground, seen where the grass was cut
};

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
  public:
    explicit Material(Vec4 color = Vec4(1.f), Shading shading = Shading::Lit,
                      Pattern pattern = Pattern::None)
        : _color(color), _shading(shading), _pattern(pattern) {}
    static MaterialRef Make(Vec4 color, Shading shading = Shading::Lit,
                            Pattern pattern = Pattern::None) {
        return std::make_shared<Material>(color, shading, pattern);
    }

    const Vec4& color() const { return _color; }  // linear RGBA 0..1
    void SetColor(const Vec4& c) { _color = c; }
    Shading shading() const { return _shading; }
    void SetShading(Shading s) { _shading = s; }
    Pattern pattern() const { return _pattern; }
    void SetPattern(Pattern p) { _pattern = p; }
    // Texture repeats per world unit of the mesh (1 = one tile per model).
    float tiling() const { return _tiling; }
    void SetTiling(float repeats) { _tiling = repeats; }

    // Offsets of named textures in texture widths; "_BaseMap" is the main one.
    void SetTextureOffset(const std::string& property, const Vec2& offset);
    Vec2 GetTextureOffset(const std::string& property) const;

  private:
    Vec4 _color;
    Shading _shading;
    Pattern _pattern;
    float _tiling = 1.f;
    std::map<std::string, Vec2> _textureOffsets;
};
