// Draws the 3D world of a scene: every MeshRenderer and ParticleBurst whose
// object is active in the hierarchy, lit by the sun with a soft shadow map.
//
// What a pass cannot see costs it nothing: each model's bounding sphere is
// tested against the camera (and, for casters, the sun's box) while the tree
// is walked, so off-screen tufts and bales are never uploaded or drawn. Flat
// ground (planes, water, rings) receives shadows but casts none, closed
// models are drawn with their back faces culled, far grass tufts are drawn
// with fewer blades, and the opaque groups go nearest-kind first (models,
// then grass, then the ground under them) so hidden ground pixels are never shaded.
//
// Each frame it walks the active object tree once (inactive, pooled subtrees
// cost nothing), groups the renderers by (mesh, look of the material, casts
// shadow) and submits each group as ONE instanced draw, so draw calls follow
// the number of distinct looks, not the number of tufts or bales. Two
// materials that look the same (colour, shading, pattern, tiling, "_BaseMap"
// offset) share a draw even when the prefabs made them separately. All particles of the scene
// are one more draw.
//
//   WorldRenderer world;                       // needs a current GL context
//   WorldStats s = world.Draw(scene, pose, {540, 960}, dt);
//
// `perObjectDraws` exists for the benchmark only: it submits one draw per
// renderer, the way a renderer without instancing would. So do the
// RenderSavings switches: each saving can be turned off to measure what it gives.
//
// Grass groups are drawn many tufts to an instance (TuftBatches): the driver's cost per
// instance was more than a far tuft's blades.
//
// The shadow map is drawn again only when the sun's view or a caster changed
// (StillShadow): a parked car under a still camera costs no shadow pass. And while the
// car drives, the sun's box stays put for many frames (SunShadow::FitKept) and the map
// is mended where something moved (KeptShadow): the trees, buildings and bales lying
// about are not drawn again, the car and what flies are.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/CullBounds.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"
#include "platform/sdl/CameraMatrices.h"
#include "platform/sdl/FrameTimeline.h"
#include "platform/sdl/GpuMesh.h"
#include "platform/sdl/KeptShadow.h"
#include "platform/sdl/PixelRect.h"
#include "platform/sdl/RenderSavings.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/StillShadow.h"
#include "platform/sdl/SunShadow.h"
#include "platform/sdl/TuftBatches.h"
#include "platform/sdl/ViewFrustum.h"
#include "platform/sdl/WorldPrograms.h"

class GameObject;
class MeshRenderer;
class ParticleBurst;
class RenderStats;
class Scene;

struct WorldStats {
    int drawCalls = 0;
    int instances = 0;
    int groups = 0;
    int culled = 0;              // models neither the camera nor the sun sees
    int culledGroups = 0;        // subtrees (map cells) skipped whole by their CullBounds
    int shadowVertices = 0;      // sent to the driver in the shadow pass: indices times instances
    int colourVertices = 0;      // and in the colour pass (the world's models, not the particles)
    bool shadowKept = false;     // the shadow map was drawn from the same casters last time
    bool shadowWhole = false;    // the whole shadow map was drawn (not kept, nor mended)
    int shadowCasters = 0;       // drawn into the shadow map (every caster when whole)
    long long hiddenPixels = 0;  // left out under the UI's opaque panel (HideUnderUi)
    float collectMs = 0.f;       // CPU: walking the scene and grouping
    float submitMs = 0.f;        // CPU: collecting, uploading and issuing every draw
};

class WorldRenderer {
  public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws into the bound framebuffer of `viewport` pixels; dtSeconds advances particles.
    WorldStats Draw(Scene& scene, const CameraPose& pose, glm::ivec2 viewport, float dtSeconds);
    void SetPerObjectDraws(bool on) { _perObjectDraws = on; }
    // Pixels the UI drawn next over this picture paints opaque: the next Draw alone leaves
    // them out (its depth there starts nearer than anything, so no pixel of it is shaded).
    void HideUnderUi(const PixelRect& covered) { _hidden = covered; }
    void SetSavings(const RenderSavings& savings);
    // Marks each step of Draw on `line` (null: none, the game's case).
    void SetTimeline(FrameTimeline* line) { _timeline = line; }
    // The next Draw draws the whole shadow map again, in the sun's box it keeps (for a test
    // that compares it with the mended map).
    void RedrawShadowMap() {
        _kept.Forget();
        _still.Forget();
    }
    // The RenderStats met on the last walk (active objects only), for the window to fill.
    const std::vector<RenderStats*>& statsReaders() const { return _statsReaders; }
    int programsBuilt() const { return _programs.built(); }  // world programs, by look

    static constexpr Vec3 kSkyColor{0.9f, 0.88f, 0.78f};  // the horizon haze; fog fades to it
    static constexpr Vec3 kZenithColor{0.4f, 0.64f, 0.9f};

  private:
    struct Look {  // what a material puts on the screen
        Vec4 color;
        Shading shading;
        Pattern pattern;
        float tiling;
        Vec2 baseMapOffset;
        bool operator==(const Look&) const = default;
    };
    struct GroupKey {
        MeshShape mesh;
        Look look;
        bool castShadows;
        bool operator==(const GroupKey&) const = default;
    };
    struct Group {
        GroupKey key;
        std::vector<Mat4> models;   // seen by the camera (and maybe the sun)
        std::vector<Mat4> sunOnly;  // casters the sun sees but the camera does not
        size_t firstByte = 0;       // in the frame's instance buffer; sunOnly follows models
        size_t firstRow = TuftBatches::kNone;  // of its tufts' matrices, when batched
        int idleFrames = 0;     // frames in a row without a model; dropped after a while
        bool cullBack = false;  // a closed model: its back faces are never seen
        int rank = 0;           // opaque draw order: models, grass, flat ground
        bool empty() const { return models.empty() && sunOnly.empty(); }
    };
    struct MeshInfo {  // uploaded once per shape
        std::unique_ptr<GpuMesh> gpu;
        Vec3 centre{0.f};    // of the bounding sphere, model units
        float radius = 0.f;  // of the bounding sphere, model units
    };
    struct Views {  // what the frame's passes see
        ViewFrustum camera;
        ViewFrustum sun;
        Vec3 eye;
        // A caster matters when the sun sees it and its shadow can fall where the camera looks.
        bool ShadowSeen(const Vec3& centre, float radius) const;
    };
    struct FrameUniforms {  // what every world program of the frame is given once
        Mat4 viewProj;
        Mat4 lightViewProj;
        Vec3 eye;
        float time;
        Vec4 player;  // "_PlayerPos", w = 1 when a saw has written it
    };
    struct GroupKeyHash {
        size_t operator()(const GroupKey& k) const noexcept;
    };

    void Collect(Scene& scene, const Views& views, float dtSeconds);
    void Walk(GameObject& object, const Views& views);
    void WalkChildren(GameObject& object, const Views& views);
    // A map cell: down the list it keeps while nothing under it changed, else walked and listed.
    void WalkKept(GameObject& cell, const CullBounds& box, const Mat4& world, const Views& views);
    bool CulledAsOne(const CullBounds& box, const Mat4& world, const Views& views);
    void Add(MeshRenderer& renderer, const Mat4& world, const Views& views);
    void Upload(const Vec3& eye);
    void SortNearFirst(std::vector<Mat4>& models, const Vec3& eye, uint32_t run);
    MeshInfo& MeshFor(const MeshShape& shape);
    void DrawShadowPass(const Mat4& lightViewProj);
    bool MendsShadow() const;  // the map is kept in a sun box that moves in coarse steps
    void DrawKeptShadow(const Mat4& lightViewProj);
    void UploadMending(const KeptShadow::Plan& plan);  // the plan's casters, kind by kind
    uint32_t CasterKind(const MeshShape& mesh, bool cullBack);
    MeshShape ShadowMesh(const Group& g) const;  // what the group's casters draw in the map
    void DrawGroups(Scene& scene, const CameraPose& pose, const Mat4& viewProj,
                    const Mat4& lightViewProj, bool transparent);
    ShaderProgram& SetLook(const GroupKey& key, const FrameUniforms& frame, bool tuftBatch);
    bool Batchable(const Group& g) const;  // a grass group may be drawn many tufts to an instance
    void DrawTufts(const Group& g, ShaderProgram& program);
    int ShadowTaps(const Look& look) const;         // the shadow taps a look's pixels read
    bool FogAtVertices(const GroupKey& key) const;  // whether its faces are small for the fog
    bool VertexShadowReaders() const;               // a look of the frame reads the map per vertex
    void WaitForMap();                       // until the shadow map drawn this frame is whole
    void ClearPicture(glm::ivec2 viewport);  // the bound framebuffer: sky colour, far depth
    void HideCovered();                      // the depth of _hidden's pixels made nearest
    void HandOver(const char* step);         // what was issued goes to the rasterizer's threads
    void DrawNearestSurface(const Group& g);
    void DrawGroup(const Group& g, bool withSunOnly);
    void DrawParticles(const CameraPose& pose, const Mat4& viewProj);
    void DrawSky(const Mat4& viewProj);
    void Mark(const char* step) {
        if (_timeline) _timeline->Mark(step);
    }
    static const char* StepOf(const Group& g);  // the timeline's name for a group's draw

    WorldPrograms _programs;
    ShaderProgram _shadow;
    ShaderProgram _particle;
    ShaderProgram _sky;
    GLuint _skyVao = 0;
    SunShadow _sun;
    StillShadow _still;  // what the shadow map holds
    KeptShadow _kept;    // the same, caster by caster, while it is mended
    struct CasterKindOf {
        MeshShape mesh;
        bool cullBack;
    };
    std::vector<CasterKindOf> _casterKinds;  // KeptShadow's kinds, by number
    std::vector<Mat4> _mending;              // scratch: the casters to draw, by kind
    std::vector<size_t> _mendingFirst;       // scratch: where each kind starts in it
    std::vector<size_t> _mendingNext;        // scratch: where its next caster goes
    TuftBatches _tufts;
    std::unordered_map<MeshShape, MeshInfo> _meshes;
    std::unordered_map<GroupKey, size_t, GroupKeyHash> _groupIndex;
    std::vector<Group> _groups;
    std::vector<size_t> _drawOrder;                     // of the groups, by rank
    std::vector<std::pair<float, uint32_t>> _sortKeys;  // scratch: squared distance, model
    std::vector<std::pair<float, uint32_t>> _runKeys;   // scratch: squared distance, first model
    struct LastGroup {
        const Material* material = nullptr;
        MeshShape mesh;
        bool shadows = false;
        size_t group = 0;
    } _last;                              // the group the previous renderer went to
    MeshShape _lastShape;                 // and the shape it showed
    const MeshInfo* _lastInfo = nullptr;  // with its bounds
    std::vector<ParticleBurst*> _bursts;
    std::vector<RenderStats*> _statsReaders;
    std::vector<Vec4> _particleData;    // pairs: position + size, colour
    KeptRenderers* _keeping = nullptr;  // the cell whose subtree is being walked and listed
    bool _keepable = false;             // it holds nothing but renderers
    GLuint _instanceBuffer = 0;
    GLuint _shadowBuffer = 0;    // the casters drawn into the kept shadow map
    GLsync _mapDrawn = nullptr;  // set after a shadow pass that vertex shaders will read
    GLuint _particleBuffer = 0, _particleQuad = 0, _particleVao = 0;
    bool _perObjectDraws = false;
    RenderSavings _savings;
    PixelRect _hidden;  // of the next Draw only
    FrameTimeline* _timeline = nullptr;
    WorldStats _stats;
};
