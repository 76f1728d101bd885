// Draws the 3D world of a scene: every MeshRenderer and ParticleBurst whose
// object is active in the hierarchy, lit by the sun with a soft shadow map.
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
// renderer, the way a renderer without instancing would.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"
#include "platform/sdl/CameraMatrices.h"
#include "platform/sdl/GpuMesh.h"
#include "platform/sdl/ShaderProgram.h"

class GameObject;
class MeshRenderer;
class ParticleBurst;
class RenderStats;
class Scene;

struct WorldStats {
    int drawCalls = 0;
    int instances = 0;
    int groups = 0;
    float collectMs = 0.f;  // CPU: walking the scene and grouping
    float submitMs = 0.f;   // CPU: collecting, uploading and issuing every draw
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
    // The RenderStats met on the last walk (active objects only), for the window to fill.
    const std::vector<RenderStats*>& statsReaders() const { return _statsReaders; }

    static constexpr Vec3 kSkyColor{0.93f, 0.87f, 0.72f};  // the horizon haze; fog fades to it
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
        std::vector<Mat4> models;
        size_t firstByte = 0;  // in the frame's instance buffer
        int idleFrames = 0;    // frames in a row without a model; dropped after a while
    };
    struct GroupKeyHash {
        size_t operator()(const GroupKey& k) const noexcept;
    };

    void Collect(Scene& scene, float dtSeconds);
    void Walk(GameObject& object, const Mat4& parentWorld);
    void Add(MeshRenderer& renderer, const Mat4& world);
    void Upload();
    GpuMesh& MeshFor(const MeshShape& shape);
    Mat4 LightViewProj(const CameraPose& pose) const;
    void DrawShadowPass(const Mat4& lightViewProj);
    void DrawGroups(Scene& scene, const CameraPose& pose, const Mat4& viewProj,
                    const Mat4& lightViewProj, bool transparent);
    void SetLook(const Look& look);
    void DrawGroup(const Group& g);
    void DrawParticles(const CameraPose& pose, const Mat4& viewProj);
    void DrawSky(const Mat4& viewProj);

    ShaderProgram _world;
    ShaderProgram _shadow;
    ShaderProgram _particle;
    ShaderProgram _sky;
    GLuint _skyVao = 0;
    std::unordered_map<MeshShape, std::unique_ptr<GpuMesh>> _meshes;
    std::unordered_map<GroupKey, size_t, GroupKeyHash> _groupIndex;
    std::vector<Group> _groups;
    struct LastGroup {
        const Material* material = nullptr;
        MeshShape mesh;
        bool shadows = false;
        size_t group = 0;
    } _last;  // the group the previous renderer went to
    std::vector<ParticleBurst*> _bursts;
    std::vector<RenderStats*> _statsReaders;
    std::vector<Vec4> _particleData;  // pairs: position + size, colour
    GLuint _instanceBuffer = 0;
    GLuint _particleBuffer = 0, _particleQuad = 0, _particleVao = 0;
    GLuint _shadowMap = 0, _shadowFbo = 0;
    bool _perObjectDraws = false;
    WorldStats _stats;
};
