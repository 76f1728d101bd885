#include "platform/sdl/WorldRenderer.h"

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <typeinfo>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/ShaderSources.h"

namespace {
constexpr GLsizei kShadowSize = 2048;      // texels per side
constexpr float kShadowHalfExtent = 28.f;  // world units around the camera's target
const Vec3 kSunDir = glm::normalize(Vec3(-0.45f, 0.8f, -0.35f));  // towards the sun

float MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

size_t WorldRenderer::GroupKeyHash::operator()(const GroupKey& k) const noexcept {
    const Look& l = k.look;
    size_t h = std::hash<MeshShape>{}(k.mesh);
    for (float f : {l.color.x, l.color.y, l.color.z, l.color.w, l.tiling, l.baseMapOffset.x,
                    l.baseMapOffset.y})
        h = h * 1000003u ^ std::hash<float>{}(f);
    return h * 31u + static_cast<size_t>(l.shading) * 7u + static_cast<size_t>(l.pattern) * 3u +
           static_cast<size_t>(k.castShadows);
}

WorldRenderer::WorldRenderer()
    : _world("world", shaders::kWorldVertex, shaders::kWorldFragment),
      _shadow("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      _particle("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      _sky("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
    glGenVertexArrays(1, &_skyVao);
    glGenBuffers(1, &_instanceBuffer);
    glGenTextures(1, &_shadowMap);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("the shadow map framebuffer is incomplete on this GL driver");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_particleQuad);
    glGenBuffers(1, &_particleBuffer);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleQuad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(5 + i);
        glVertexAttribPointer(5 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4) * 2,
                              reinterpret_cast<const void*>(sizeof(Vec4) * i));
        glVertexAttribDivisor(5 + i, 1);
    }
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    _meshes.clear();
    glDeleteFramebuffers(1, &_shadowFbo);
    glDeleteTextures(1, &_shadowMap);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_particleBuffer);
    glDeleteBuffers(1, &_particleQuad);
    glDeleteVertexArrays(1, &_particleVao);
    glDeleteVertexArrays(1, &_skyVao);
}

void WorldRenderer::DrawSky(const Mat4& viewProj) {
    _sky.Use();
    _sky.Set("uInvViewProj", glm::inverse(viewProj));
    _sky.Set("uHorizon", kSkyColor);
    _sky.Set("uZenith", kZenithColor);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
}

GpuMesh& WorldRenderer::MeshFor(const MeshShape& shape) {
    auto& slot = _meshes[shape];
    if (!slot) slot = std::make_unique<GpuMesh>(MeshBuilder::Build(shape));
    return *slot;
}

void WorldRenderer::Collect(Scene& scene, float dtSeconds) {
    for (Group& g : _groups) g.models.clear();
    _bursts.clear();
    _statsReaders.clear();
    _last = {};  // materials may have changed their look since the last frame
    _particleData.clear();
    for (GameObject* root : scene.roots())
        if (root->activeInHierarchy()) Walk(*root, Mat4(1.f));
    for (ParticleBurst* b : _bursts) {
        b->Advance(dtSeconds);
        for (const ParticleBurst::Particle& p : b->particles()) {
            _particleData.emplace_back(p.position, b->SizeOf(p));
            _particleData.push_back(b->ColorOf(p));
        }
    }
}

void WorldRenderer::Walk(GameObject& object, const Mat4& parentWorld) {
    const Mat4 world = parentWorld * object.transform().LocalMatrix();
    // The three render kinds are final classes: comparing the type is cheaper than a cast
    // through every component of ten thousand tufts.
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        const std::type_info& type = typeid(*c);
        if (type == typeid(MeshRenderer))
            Add(static_cast<MeshRenderer&>(*c), world);
        else if (type == typeid(ParticleBurst))
            _bursts.push_back(static_cast<ParticleBurst*>(c.get()));
        else if (type == typeid(RenderStats))
            _statsReaders.push_back(static_cast<RenderStats*>(c.get()));
    }
    for (GameObject* child : object.children())
        if (child->activeInHierarchy()) Walk(*child, world);
}

void WorldRenderer::Add(MeshRenderer& r, const Mat4& world) {
    const MaterialRef& m = r.drawMaterial();
    if (!m) return;  // nothing to draw with: the prefab left it bare
    const bool shadows = r.castShadows() && m->shading() != Shading::Grass;
    // Neighbours in the tree mostly share mesh and material (the tufts of a cell): skip the lookup.
    if (m.get() == _last.material && r.mesh() == _last.mesh && shadows == _last.shadows) {
        _groups[_last.group].models.push_back(r.ModelMatrix(world));
        return;
    }
    const GroupKey key{
        r.mesh(),
        {m->color(), m->shading(), m->pattern(), m->tiling(), m->GetTextureOffset("_BaseMap")},
        shadows};
    auto [it, fresh] = _groupIndex.try_emplace(key, _groups.size());
    if (fresh) _groups.push_back({key, {}, 0, 0});
    _groups[it->second].models.push_back(r.ModelMatrix(world));
    _last = {m.get(), r.mesh(), shadows, it->second};
}

void WorldRenderer::Upload() {
    // A look gone from the scene for a few seconds is forgotten (the water's
    // offsets make a new look every frame); a look in use keeps its buffers.
    for (Group& g : _groups) g.idleFrames = g.models.empty() ? g.idleFrames + 1 : 0;
    const size_t before = _groups.size();
    std::erase_if(_groups, [](const Group& g) { return g.idleFrames > 120; });
    if (_groups.size() != before) {
        _groupIndex.clear();
        for (size_t i = 0; i < _groups.size(); ++i) _groupIndex[_groups[i].key] = i;
    }
    size_t bytes = 0;
    for (Group& g : _groups) {
        g.firstByte = bytes;
        bytes += g.models.size() * sizeof(Mat4);
    }
    // One buffer for every group, filled straight from the groups' own lists.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    for (const Group& g : _groups)
        if (!g.models.empty())
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(g.firstByte),
                            static_cast<GLsizeiptr>(g.models.size() * sizeof(Mat4)),
                            g.models.data());
}

Mat4 WorldRenderer::LightViewProj(const CameraPose& pose) const {
    // Centre the shadow map where the camera looks at the ground.
    const Vec3 f = CameraMatrices::Forward(pose);
    const float t = f.y < -0.05f ? -pose.position.y / f.y : 20.f;
    Vec3 target = pose.position + f * std::min(t, 40.f);
    target.y = 0.f;
    const Mat4 view = glm::lookAtLH(target + kSunDir * 60.f, target, math::kUp);
    const float e = kShadowHalfExtent;
    return glm::orthoLH_NO(-e, e, -e, e, 1.f, 140.f) * view;
}

void WorldRenderer::DrawGroup(const Group& g) {
    GpuMesh& mesh = MeshFor(g.key.mesh);
    const int count = static_cast<int>(g.models.size());
    _stats.instances += count;
    if (!_perObjectDraws) {
        mesh.DrawInstanced(_instanceBuffer, g.firstByte, count);
        ++_stats.drawCalls;
        return;
    }
    for (int i = 0; i < count; ++i, ++_stats.drawCalls)
        mesh.DrawInstanced(_instanceBuffer, g.firstByte + sizeof(Mat4) * i, 1);
}

void WorldRenderer::DrawShadowPass(const Mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    _shadow.Use();
    _shadow.Set("uLightViewProj", lightViewProj);
    const int instancesBefore = _stats.instances;
    for (const Group& g : _groups)
        if (g.key.castShadows && !g.models.empty()) DrawGroup(g);
    _stats.instances = instancesBefore;  // count each model once, in the colour pass
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::SetLook(const Look& l) {
    _world.Set("uColor", l.color);
    _world.Set("uShading", static_cast<int>(l.shading));
    _world.Set("uGrass", l.shading == Shading::Grass ? 1 : 0);
    _world.Set("uPattern", static_cast<int>(l.pattern));
    _world.Set("uTiling", l.tiling);
    _world.Set("uTexOffset", l.baseMapOffset);
}

void WorldRenderer::DrawGroups(Scene& scene, const CameraPose& pose, const Mat4& viewProj,
                               const Mat4& lightViewProj, bool transparent) {
    _world.Use();
    _world.Set("uViewProj", viewProj);
    _world.Set("uLightViewProj", lightViewProj);
    _world.Set("uSunDir", kSunDir);
    _world.Set("uCameraPos", pose.position);
    _world.Set("uFogColor", kSkyColor);
    _world.Set("uShadowTexel", 1.f / kShadowSize);
    _world.Set("uTime", static_cast<float>(scene.time()));
    Vec4 player = scene.shaderGlobals().GetVector("_PlayerPos");
    player.w = scene.shaderGlobals().Has("_PlayerPos") ? 1.f : 0.f;
    _world.Set("uPlayerPos", player);
    _world.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    for (const Group& g : _groups) {
        if (g.models.empty() || (g.key.look.shading == Shading::Transparent) != transparent)
            continue;
        SetLook(g.key.look);
        DrawGroup(g);
    }
    glActiveTexture(GL_TEXTURE0);
}

void WorldRenderer::DrawParticles(const CameraPose& pose, const Mat4& viewProj) {
    if (_particleData.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleData.size() * sizeof(Vec4)),
                 _particleData.data(), GL_STREAM_DRAW);
    _particle.Use();
    _particle.Set("uViewProj", viewProj);
    _particle.Set("uCamRight", pose.rotation * math::kRight);
    _particle.Set("uCamUp", pose.rotation * math::kUp);
    glBindVertexArray(_particleVao);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_particleData.size() / 2));
    glBindVertexArray(0);
    ++_stats.drawCalls;
}

WorldStats WorldRenderer::Draw(Scene& scene, const CameraPose& pose, glm::ivec2 viewport,
                               float dtSeconds) {
    _stats = {};
    const auto start = std::chrono::steady_clock::now();
    Collect(scene, dtSeconds);
    _stats.collectMs = MsSince(start);
    Upload();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const Mat4 lightViewProj = LightViewProj(pose);
    DrawShadowPass(lightViewProj);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(kSkyColor.x, kSkyColor.y, kSkyColor.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const Mat4 viewProj = CameraMatrices::Projection(pose, aspect) * CameraMatrices::View(pose);
    DrawGroups(scene, pose, viewProj, lightViewProj, false);
    DrawSky(viewProj);  // after the opaque world: only the pixels nothing covers
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawGroups(scene, pose, viewProj, lightViewProj, true);
    DrawParticles(pose, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Group& g : _groups) _stats.groups += g.models.empty() ? 0 : 1;
    _stats.submitMs = MsSince(start);
    return _stats;
}
