#include "platform/sdl/WorldRenderer.h"

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <typeinfo>
#include <utility>

#include "platform/base/InPlaceOrder.h"
#include "platform/render/CullBounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/ShaderSources.h"

namespace {
// Beyond this distance from the camera (world units) a tuft shows fewer blades: it
// covers a few pixels there, and the fog starts soon after.
constexpr float kGrassNearDistance = 34.f;
constexpr int kFarGrassBlades = 3;
// Beyond this a tree or bush is drawn with fewer sides: the belt stands at the map's edges,
// fogged and some ten pixels across.
constexpr float kTreeNearDistance = 45.f;
constexpr float kGrassReach = 0.9f;     // a blade tip's bend and sway, in tuft heights
constexpr float kLowestReceiver = 1.f;  // world units below the ground a shadow may still fall on

float MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t).count();
}

bool Flat(MeshKind k) {  // lies on the ground: can only shadow itself
    return k == MeshKind::Plane || k == MeshKind::WaterPlane || k == MeshKind::Ring;
}

// Closed models, and flat ones seen from above only: nothing shows their back faces.
// Open frames, single blades and overhangs (and kinds not listed) keep both sides.
bool CullsBack(MeshKind k) {
    switch (k) {
        case MeshKind::Box:
        case MeshKind::Cylinder:
        case MeshKind::Sphere:
        case MeshKind::Cone:
        case MeshKind::Plane:
        case MeshKind::WaterPlane:
        case MeshKind::HayBale:
        case MeshKind::Wheel:
        case MeshKind::Diamond:
        case MeshKind::Tree:
        case MeshKind::Fence:  // fences, gates and rails are closed boxes side by side
        case MeshKind::Door:
        case MeshKind::Rail:
            return true;
        default:
            return false;
    }
}

int RankOf(const MeshShape& mesh) {
    if (Flat(mesh.kind)) return 2;
    return mesh.kind == MeshKind::GrassTuft ? 1 : 0;
}

float LargestScale(const Mat4& m) {
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}
}  // namespace

bool WorldRenderer::Views::ShadowSeen(const Vec3& centre, float radius) const {
    if (!sun.SeesSphere(centre, radius)) return false;
    // The shadow runs from the sphere away from the sun down to the ground (and the
    // little below it: pond banks): the sphere swept that far, in one sphere.
    const Vec3 toSun = SunShadow::kSunDir;
    const float travel = std::max(centre.y + radius + kLowestReceiver, 0.f) / toSun.y;
    return camera.SeesSphere(centre - toSun * (0.5f * travel), radius + 0.5f * travel);
}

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
    : _shadow("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      _particle("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      _sky("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
    glGenVertexArrays(1, &_skyVao);
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_shadowBuffer);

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
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_shadowBuffer);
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

WorldRenderer::MeshInfo& WorldRenderer::MeshFor(const MeshShape& shape) {
    MeshInfo& info = _meshes[shape];
    if (info.gpu) return info;
    const MeshData data = MeshBuilder::Build(shape);
    Vec3 lo(0.f), hi(0.f);
    if (!data.vertices.empty()) lo = hi = data.vertices.front().position;
    for (const MeshVertex& v : data.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    info.centre = (lo + hi) * 0.5f;
    info.radius = glm::length(hi - lo) * 0.5f;
    info.gpu = std::make_unique<GpuMesh>(data);
    return info;
}

void WorldRenderer::Collect(Scene& scene, const Views& views, float dtSeconds) {
    for (Group& g : _groups) {
        g.models.clear();
        g.sunOnly.clear();
    }
    _bursts.clear();
    _statsReaders.clear();
    _last = {};  // materials may have changed their look since the last frame
    _particleData.clear();
    for (GameObject* root : scene.roots())
        if (root->activeInHierarchy()) Walk(*root, views);
    for (ParticleBurst* b : _bursts) {
        b->Advance(dtSeconds);
        for (const ParticleBurst::Particle& p : b->particles()) {
            _particleData.emplace_back(p.position, b->SizeOf(p));
            _particleData.push_back(b->ColorOf(p));
        }
    }
}

bool WorldRenderer::CulledAsOne(const CullBounds& box, const Mat4& world, const Views& views) {
    const Vec3 centre = Vec3(world * Vec4(box.centre(), 1.f));
    const float radius = glm::length(box.halfExtents()) * LargestScale(world);
    if (views.camera.SeesSphere(centre, radius) || views.ShadowSeen(centre, radius)) return false;
    ++_stats.culledGroups;
    return true;
}

void WorldRenderer::Walk(GameObject& object, const Views& views) {
    // Still objects keep their world matrix from the last frame.
    const Mat4& world = object.transform().WorldMatrixBelowParent();
    // The render kinds are final classes, each with one type_info in the program: comparing
    // its address is cheaper than a cast, or than type_info's name comparison, through
    // every component of ten thousand tufts.
    const CullBounds* box = nullptr;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        const std::type_info* type = &typeid(*c);
        if (type == &typeid(MeshRenderer)) {
            auto& renderer = static_cast<MeshRenderer&>(*c);
            if (_keeping) _keeping->entries.push_back({&renderer, &world});
            Add(renderer, world, views);
        } else if (type == &typeid(ParticleBurst)) {
            _keepable = false;  // it moves every frame
            _bursts.push_back(static_cast<ParticleBurst*>(c));
        } else if (type == &typeid(RenderStats)) {
            _keepable = false;
            _statsReaders.push_back(static_cast<RenderStats*>(c));
        } else if (type == &typeid(CullBounds)) {
            box = static_cast<const CullBounds*>(c);
        }
    }
    // A box inside a kept box: what the list holds would depend on where the camera is.
    if (box && _keeping) _keepable = false;
    if (box && _savings.cellCulling && CulledAsOne(*box, world, views)) return;
    if (box && !_keeping && _savings.keptCells) return WalkKept(object, *box, world, views);
    WalkChildren(object, views);
}

void WorldRenderer::WalkChildren(GameObject& object, const Views& views) {
    for (GameObject* child : object.children())
        if (child->activeInHierarchy()) Walk(*child, views);
}

void WorldRenderer::WalkKept(GameObject& cell, const CullBounds& box, const Mat4& world,
                             const Views& views) {
    KeptRenderers& kept = box.kept();
    const uint32_t revision = cell.treeRevision();
    if (kept.Holds(revision, world)) {
        // The list is one block: ask ahead for the renderers and matrices it points into.
        constexpr size_t kAhead = 8;
        const size_t n = kept.entries.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) {
                __builtin_prefetch(kept.entries[i + kAhead].renderer);
                __builtin_prefetch(kept.entries[i + kAhead].objectWorld);
            }
            Add(*kept.entries[i].renderer, *kept.entries[i].objectWorld, views);
        }
        return;
    }
    kept.entries.clear();
    _keeping = &kept;
    _keepable = true;
    WalkChildren(cell, views);
    _keeping = nullptr;
    kept.valid = _keepable;
    kept.revision = revision;
    kept.boxWorld = world;
}

void WorldRenderer::Add(MeshRenderer& r, const Mat4& world, const Views& views) {
    const MaterialRef& m = r.drawMaterial();
    if (!m) return;  // nothing to draw with: the prefab left it bare
    const Mat4 model = r.ModelMatrix(world);
    MeshShape mesh = r.mesh();
    // Neighbours mostly share their shape: its bounds are not looked up again.
    if (!_lastInfo || mesh != _lastShape) {
        _lastInfo = &MeshFor(mesh);  // map nodes stay where they are as the map grows
        _lastShape = mesh;
    }
    const MeshInfo& info = *_lastInfo;
    const Vec3 centre = Vec3(model * Vec4(info.centre, 1.f));
    const bool grass = mesh.kind == MeshKind::GrassTuft;
    // A tuft's tips bend away from the saw and sway: its sphere grows by that reach.
    const float radius = info.radius * LargestScale(model) +
                         (grass ? kGrassReach * glm::length(Vec3(model[1])) : 0.f);
    const bool shadows = r.castShadows() && m->shading() != Shading::Grass &&
                         !(_savings.flatGroundCastsNone && Flat(mesh.kind));
    const bool seen = !_savings.offScreenCulling || views.camera.SeesSphere(centre, radius);
    if (!seen && !(shadows && views.ShadowSeen(centre, radius))) {
        ++_stats.culled;
        return;
    }
    if (grass && _savings.grassDetailByDistance &&
        glm::distance(centre, views.eye) > kGrassNearDistance)
        mesh.detail = std::min(mesh.detail > 0 ? mesh.detail : 7, kFarGrassBlades);
    if (mesh.kind == MeshKind::Tree && _savings.treeDetailByDistance &&
        mesh.detail < MeshShape::kFarTree && glm::distance(centre, views.eye) > kTreeNearDistance)
        mesh.detail += MeshShape::kFarTree;
    // Neighbours in the tree mostly share mesh and material (the tufts of a cell): skip the lookup.
    size_t group = _last.group;
    if (m.get() != _last.material || mesh != _last.mesh || shadows != _last.shadows) {
        const GroupKey key{
            mesh,
            {m->color(), m->shading(), m->pattern(), m->tiling(), m->GetTextureOffset("_BaseMap")},
            shadows};
        auto [it, fresh] = _groupIndex.try_emplace(key, _groups.size());
        if (fresh)
            _groups.push_back({key,
                               {},
                               {},
                               0,
                               TuftBatches::kNone,
                               0,
                               _savings.backFaceCulling && CullsBack(mesh.kind),
                               _savings.nearFirst ? RankOf(mesh) : 0});
        group = it->second;
        _last = {m.get(), mesh, shadows, group};
    }
    (seen ? _groups[group].models : _groups[group].sunOnly).push_back(model);
}

void WorldRenderer::SortNearFirst(std::vector<Mat4>& models, const Vec3& eye, uint32_t run) {
    // Drawn near to far, an opaque group hides its own far pixels before they are shaded:
    // a field of tufts seen from above overlaps itself many times. Runs of `run` models as
    // they were walked (a cell's tufts, side by side) keep their order and go by the
    // distance of their middle one.
    _sortKeys.clear();
    const auto n = static_cast<uint32_t>(models.size());
    for (uint32_t first = 0; first < n; first += run) {
        const Vec3 d = Vec3(models[std::min(first + run / 2, n - 1)][3]) - eye;
        _sortKeys.emplace_back(glm::dot(d, d), first);
    }
    std::sort(_sortKeys.begin(), _sortKeys.end());
    if (run > 1) {
        // Every model of a run after its first, the runs in their sorted order.
        _runKeys.swap(_sortKeys);
        _sortKeys.clear();
        for (const auto& [distance, first] : _runKeys)
            for (uint32_t i = first; i < std::min(first + run, n); ++i)
                _sortKeys.emplace_back(distance, i);
    }
    // Where they stand: a scratch list swapped with the groups' own left every sorted
    // group holding the room of the largest one.
    MoveToOrder(models, _sortKeys);
}

void WorldRenderer::Upload(const Vec3& eye) {
    // A look gone from the scene for a few seconds is forgotten (the water's
    // offsets make a new look every frame); a look in use keeps its buffers.
    for (Group& g : _groups) g.idleFrames = g.empty() ? g.idleFrames + 1 : 0;
    const size_t before = _groups.size();
    std::erase_if(_groups, [](const Group& g) { return g.idleFrames > 120; });
    if (_groups.size() != before) {
        _groupIndex.clear();
        for (size_t i = 0; i < _groups.size(); ++i) _groupIndex[_groups[i].key] = i;
    }
    _drawOrder.resize(_groups.size());
    for (size_t i = 0; i < _drawOrder.size(); ++i) _drawOrder[i] = i;
    std::stable_sort(_drawOrder.begin(), _drawOrder.end(),
                     [this](size_t a, size_t b) { return _groups[a].rank < _groups[b].rank; });
    size_t bytes = 0;
    _tufts.BeginFrame();
    for (Group& g : _groups) {
        if (_savings.nearFirst && g.key.look.shading != Shading::Transparent && g.models.size() > 1)
            SortNearFirst(
                g.models, eye,
                Batchable(g) && _savings.tuftsNearFirstByBatch ? TuftBatches::kPerInstance : 1);
        g.firstByte = bytes;
        bytes += (g.models.size() + g.sunOnly.size()) * sizeof(Mat4);
        g.firstRow = Batchable(g) ? _tufts.Add(g.models) : TuftBatches::kNone;
    }
    _tufts.Upload();
    // One buffer for every group, filled straight from the groups' own lists.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    for (const Group& g : _groups) {
        const size_t shown = g.models.size() * sizeof(Mat4);
        if (shown)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(g.firstByte),
                            static_cast<GLsizeiptr>(shown), g.models.data());
        if (!g.sunOnly.empty())
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(g.firstByte + shown),
                            static_cast<GLsizeiptr>(g.sunOnly.size() * sizeof(Mat4)),
                            g.sunOnly.data());
    }
}

MeshShape WorldRenderer::ShadowMesh(const Group& g) const {
    // A bale casts the shadow of its stand-in.
    const bool standIn =
        _savings.baleShadowStandIn && g.key.mesh == MeshShape::Of(MeshKind::HayBale);
    return standIn ? MeshShape::Of(MeshKind::HayBale, 1) : g.key.mesh;
}

void WorldRenderer::DrawGroup(const Group& g, bool withSunOnly) {
    // withSunOnly is the shadow pass.
    GpuMesh& mesh = *MeshFor(withSunOnly ? ShadowMesh(g) : g.key.mesh).gpu;
    const int count = static_cast<int>(g.models.size() + (withSunOnly ? g.sunOnly.size() : 0));
    if (count == 0) return;
    _stats.instances += count;
    (withSunOnly ? _stats.shadowVertices : _stats.colourVertices) += count * mesh.indexCount();
    if (g.cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    if (!_perObjectDraws) {
        mesh.DrawInstanced(_instanceBuffer, g.firstByte, count);
        ++_stats.drawCalls;
    } else {
        for (int i = 0; i < count; ++i, ++_stats.drawCalls)
            mesh.DrawInstanced(_instanceBuffer, g.firstByte + sizeof(Mat4) * i, 1);
    }
}

bool WorldRenderer::MendsShadow() const {
    return _savings.keepStillShadow && _savings.keepStillCasters && !_perObjectDraws;
}

uint32_t WorldRenderer::CasterKind(const MeshShape& mesh, bool cullBack) {
    for (uint32_t i = 0; i < _casterKinds.size(); ++i)
        if (_casterKinds[i].mesh == mesh && _casterKinds[i].cullBack == cullBack) return i;
    _casterKinds.push_back({mesh, cullBack});
    return static_cast<uint32_t>(_casterKinds.size() - 1);
}

void WorldRenderer::UploadMending(const KeptShadow::Plan& plan) {
    // The casters to draw, kind after kind, in one buffer: _mendingFirst[k] is where
    // kind k starts, and _mendingNext where its next caster goes.
    _mendingFirst.assign(_casterKinds.size() + 1, 0);
    for (const KeptShadow::Caster* c : plan.draw) ++_mendingFirst[c->kind + 1];
    for (size_t k = 1; k < _mendingFirst.size(); ++k) _mendingFirst[k] += _mendingFirst[k - 1];
    _mending.resize(plan.draw.size());
    _mendingNext.assign(_mendingFirst.begin(), _mendingFirst.end() - 1);
    for (const KeptShadow::Caster* c : plan.draw) _mending[_mendingNext[c->kind]++] = c->model;
    glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_mending.size() * sizeof(Mat4)),
                 _mending.data(), GL_STREAM_DRAW);
}

void WorldRenderer::DrawKeptShadow(const Mat4& lightViewProj) {
    _still.Forget();  // the map is about to hold what StillShadow did not see
    _kept.Begin(lightViewProj, _sun.size());
    for (const Group& g : _groups) {
        if (!g.key.castShadows || g.empty()) continue;
        const MeshShape mesh = ShadowMesh(g);
        const MeshInfo& info = MeshFor(mesh);
        const uint32_t kind = CasterKind(mesh, g.cullBack);
        for (const std::vector<Mat4>* list : {&g.models, &g.sunOnly})
            for (const Mat4& m : *list)
                _kept.Add(kind, m, Vec3(m * Vec4(info.centre, 1.f)), info.radius * LargestScale(m));
    }
    const KeptShadow::Plan& plan = _kept.Compare();
    if (plan.nothing()) {
        _stats.shadowKept = true;
        return;
    }
    UploadMending(plan);
    if (plan.whole) {
        _sun.BeginPass();
    } else {
        _sun.BeginPatch();
        for (const KeptShadow::Rect& r : plan.cleared) _sun.ClearTexels(r.x0, r.y0, r.x1, r.y1);
        glEnable(GL_SCISSOR_TEST);
        const KeptShadow::Rect& s = plan.scissor;
        glScissor(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    }
    _shadow.Use();
    _shadow.Set("uLightViewProj", lightViewProj);
    for (size_t k = 0; k + 1 < _mendingFirst.size(); ++k) {
        const int count = static_cast<int>(_mendingFirst[k + 1] - _mendingFirst[k]);
        if (count == 0) continue;
        if (_casterKinds[k].cullBack)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        const GpuMesh& mesh = *MeshFor(_casterKinds[k].mesh).gpu;
        mesh.DrawInstanced(_shadowBuffer, _mendingFirst[k] * sizeof(Mat4), count);
        ++_stats.drawCalls;
        _stats.shadowVertices += count * mesh.indexCount();
    }
    glDisable(GL_SCISSOR_TEST);
    _sun.EndPass();
    _stats.shadowWhole = plan.whole;
    _stats.shadowCasters = static_cast<int>(plan.draw.size());
}

void WorldRenderer::DrawShadowPass(const Mat4& lightViewProj) {
    if (MendsShadow()) return DrawKeptShadow(lightViewProj);
    _kept.Forget();  // the map is about to hold what KeptShadow did not see
    _still.Begin(lightViewProj);
    for (const Group& g : _groups)
        if (g.key.castShadows) _still.Add(g.key.mesh, g.cullBack, g.models, g.sunOnly);
    if (_still.SameAsDrawn() && _savings.keepStillShadow && !_perObjectDraws) {
        _stats.shadowKept = true;
        return;
    }
    _sun.BeginPass();
    _shadow.Use();
    _shadow.Set("uLightViewProj", lightViewProj);
    const int instancesBefore = _stats.instances;
    for (const Group& g : _groups)
        if (g.key.castShadows) DrawGroup(g, true);
    _stats.shadowCasters = _stats.instances - instancesBefore;
    _stats.shadowWhole = true;
    _stats.instances = instancesBefore;  // count each model once, in the colour pass
    _sun.EndPass();
}

int WorldRenderer::ShadowTaps(const Look& look) const {
    if (!_savings.cheapShadow) return 9;
    // A soft shade is a blurred spot under its object, mostly in that object's own shadow.
    if (look.pattern == Pattern::Soft) return _savings.shadeOneShadowTap ? 1 : 4;
    // The stubble under the field shows between blades and around bales: its stalks hide
    // the harder rim, and it is the largest share of the ground's pixels.
    if (look.pattern == Pattern::Stubble) return _savings.stubbleOneShadowTap ? 1 : 4;
    if (look.shading != Shading::Grass || !_savings.grassOneShadowTap) return 4;
    return _savings.grassShadowAtCorners ? 0 : 1;
}

void WorldRenderer::WaitForMap() {
    constexpr GLuint64 kLongest = 1'000'000'000;  // nanoseconds: a driver that never signals
    glClientWaitSync(_mapDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, kLongest);
    glDeleteSync(_mapDrawn);
    _mapDrawn = nullptr;
}

bool WorldRenderer::VertexShadowReaders() const {
    return std::any_of(_groups.begin(), _groups.end(), [this](const Group& g) {
        return !g.models.empty() && ShadowTaps(g.key.look) == 0;
    });
}

bool WorldRenderer::FogAtVertices(const GroupKey& key) const {
    if (!_savings.fogAtVertices) return false;
    // The distance to the eye bends little across a face a few units wide seventy units out,
    // where the fog starts; the stubble's planes are a cell (8 units) wide. Other planes, the
    // pond's bank and the rails are laid as one face tens of units long.
    if (key.look.pattern == Pattern::Stubble) return true;
    switch (key.mesh.kind) {
        case MeshKind::Plane:
        case MeshKind::WaterPlane:
        case MeshKind::PondBank:
        case MeshKind::Rail:
        case MeshKind::Ring:
        case MeshKind::ZonePad:
            return false;
        default:
            return true;
    }
}

bool WorldRenderer::Batchable(const Group& g) const {
    return _savings.grassInBatches && _tufts.available() && !_perObjectDraws &&
           g.key.mesh.kind == MeshKind::GrassTuft && !g.key.castShadows;
}

void WorldRenderer::DrawTufts(const Group& g, ShaderProgram& program) {
    const int count = static_cast<int>(g.models.size());
    _stats.instances += count;
    _stats.colourVertices += count * MeshFor(g.key.mesh).gpu->indexCount();
    _stats.drawCalls +=
        _tufts.Draw(g.key.mesh, {_savings.grassLeanVertices, _savings.grassWithoutIndices},
                    g.firstRow, count, program);
}

ShaderProgram& WorldRenderer::SetLook(const GroupKey& key, const FrameUniforms& frame,
                                      bool tuftBatch) {
    const Look& l = key.look;
    auto [program, fresh] = _programs.For(
        {l.shading, l.pattern, ShadowTaps(l), _savings.shadowByTexel, false, tuftBatch,
         tuftBatch && _savings.grassLeanVertices, _savings.lightAtVertices, FogAtVertices(key),
         // Only the stubble has stalks: one program for the other looks.
         _savings.stalksByBits || l.pattern != Pattern::Stubble});
    if (fresh) {
        program.Set("uViewProj", frame.viewProj);
        program.Set("uLightViewProj", frame.lightViewProj);
        program.Set("uSunDir", SunShadow::kSunDir);
        program.Set("uCameraPos", frame.eye);
        program.Set("uFogColor", kSkyColor);
        program.Set("uShadowTexel", _sun.texel());
        program.Set("uTime", frame.time);
        program.Set("uPlayerPos", frame.player);
        program.Set("uShadowMap", 1);
        program.Set("uShadowTexels", 2);
    }
    program.Set("uColor", l.color);
    program.Set("uTiling", l.tiling);
    program.Set("uTexOffset", l.baseMapOffset);
    return program;
}

void WorldRenderer::DrawGroups(Scene& scene, const CameraPose& pose, const Mat4& viewProj,
                               const Mat4& lightViewProj, bool transparent) {
    FrameUniforms frame{viewProj, lightViewProj, pose.position, static_cast<float>(scene.time()),
                        scene.shaderGlobals().GetVector("_PlayerPos")};
    frame.player.w = scene.shaderGlobals().Has("_PlayerPos") ? 1.f : 0.f;
    _sun.Bind(GL_TEXTURE1);
    _sun.BindTexels(2);
    // The opaque groups go models, grass, flat ground (by rank): the models are handed over
    // before the grass, the first half of the grass amid it, the rest after the sky (Draw).
    size_t grass = 0, grassDrawn = 0;
    if (!transparent)
        for (const Group& g : _groups)
            if (g.rank == 1 && g.key.look.shading != Shading::Transparent) grass += g.models.size();
    bool grassBegun = false, amid = false;
    for (const size_t i : _drawOrder) {
        const Group& g = _groups[i];
        if (g.models.empty() || (g.key.look.shading == Shading::Transparent) != transparent)
            continue;
        if (!transparent && g.rank == 1 && !grassBegun) {
            grassBegun = true;
            if (_savings.handOverBeforeGrass) HandOver("hand-over before grass");
        }
        const bool batched = g.firstRow != TuftBatches::kNone;
        if (_mapDrawn && ShadowTaps(g.key.look) == 0) {
            WaitForMap();
            Mark("shadow map wait");
        }
        ShaderProgram& program = SetLook(g.key, frame, batched);
        if (batched)
            DrawTufts(g, program);
        else if (transparent && g.key.mesh.kind == MeshKind::Building)
            DrawNearestSurface(g);
        else
            DrawGroup(g, false);
        Mark(StepOf(g));
        if (g.rank != 1 || transparent) continue;
        grassDrawn += g.models.size();
        if (!amid && 2 * grassDrawn >= grass && grassDrawn < grass && _savings.handOverAmidGrass) {
            HandOver("hand-over amid grass");
            amid = true;
        }
    }
    glDisable(GL_CULL_FACE);
    _sun.UnbindTexels(2);
    glActiveTexture(GL_TEXTURE0);
}

void WorldRenderer::HandOver(const char* step) {
    glFlush();
    Mark(step);
}

// A building seen through (faded while it hides the car) blends its nearest surface only:
// its front wall, far wall and the inside of its roof at a third each would add up to
// nearly solid. Its depth goes first, then its colour where that depth is met.
void WorldRenderer::DrawNearestSurface(const Group& g) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    DrawGroup(g, false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    DrawGroup(g, false);
    glDepthFunc(GL_LESS);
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

const char* WorldRenderer::StepOf(const Group& g) {
    if (g.key.look.shading == Shading::Transparent) return "see-through";
    if (g.key.look.pattern == Pattern::Stubble) return "stubble";
    switch (g.key.mesh.kind) {  // every kind named: a new one without a name is a warning
        case MeshKind::Box:
            return "boxes";
        case MeshKind::Cylinder:
            return "cylinders";
        case MeshKind::Sphere:
            return "spheres";
        case MeshKind::Cone:
            return "cones";
        case MeshKind::Plane:
            return "planes";
        case MeshKind::WaterPlane:
            return "water";
        case MeshKind::GrassTuft:
            return "grass";
        case MeshKind::HayBale:
            return "bales";
        case MeshKind::Wheel:
            return "wheels";
        case MeshKind::SawBlade:
            return "saws";
        case MeshKind::Fence:
            return "fences";
        case MeshKind::Door:
            return "gates";
        case MeshKind::Building:
            return "buildings";
        case MeshKind::Rail:
            return "rails";
        case MeshKind::Diamond:
            return "diamonds";
        case MeshKind::Ring:
            return "rings";
        case MeshKind::Tree:
            return "trees";
        case MeshKind::Harvester:
            return "car bodies";
        case MeshKind::CutterHeader:
            return "headers";
        case MeshKind::Reel:
            return "reels";
        case MeshKind::ZonePad:
            return "zone pads";
        case MeshKind::PondBank:
            return "pond banks";
    }
    return "other models";
}

void WorldRenderer::SetSavings(const RenderSavings& savings) {
    _savings = savings;
    _sun.SetCheap(savings.cheapShadow);
    _still.Forget();  // the map may be new, its casters chosen under other switches
    _kept.Forget();
    _sun.ForgetKept();
    _groups.clear();  // their culling and order were chosen under the old switches
    _groupIndex.clear();
    _last = {};
}

void WorldRenderer::ClearPicture(glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(kSkyColor.x, kSkyColor.y, kSkyColor.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    HideCovered();
}

void WorldRenderer::HideCovered() {
    const PixelRect hidden = std::exchange(_hidden, {});
    if (!_savings.hideUnderUi || hidden.empty()) return;
    // Depth 0 there fails every depth test (the sky's too): the software rasterizer drops
    // those pixels before shading them. The colour stays the clear colour, never seen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(hidden.x, hidden.y, hidden.width, hidden.height);
    glClearDepthf(0.f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1.f);
    glDisable(GL_SCISSOR_TEST);
    _stats.hiddenPixels = hidden.area();
}

WorldStats WorldRenderer::Draw(Scene& scene, const CameraPose& pose, glm::ivec2 viewport,
                               float dtSeconds) {
    _stats = {};
    _programs.BeginFrame();
    const auto start = std::chrono::steady_clock::now();
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const Mat4 viewProj = CameraMatrices::Projection(pose, aspect) * CameraMatrices::View(pose);
    const Mat4 lightViewProj = MendsShadow() ? _sun.FitKept(pose, aspect) : _sun.Fit(pose, aspect);
    Collect(scene, {ViewFrustum(viewProj), ViewFrustum(lightViewProj), pose.position}, dtSeconds);
    _stats.collectMs = MsSince(start);
    Mark("walk");
    Upload(pose.position);
    Mark("sort and upload");
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the view is left-handed: counter-clockwise models turn clockwise
    glDisable(GL_BLEND);
    // The picture's clear issued before the shadow pass goes to the rasterizer's threads with
    // the switch to the map's framebuffer; issued after it, the colour pass's first draw
    // waited on the frame thread about twice as long (measured, docs/renderer.md).
    const bool clearFirst = _savings.clearBeforeShadowPass;
    if (clearFirst) ClearPicture(viewport);
    DrawShadowPass(lightViewProj);
    Mark("shadow pass");
    // Grass reads the map at its blades' corners, in vertex shaders the driver runs as the
    // draw is issued, on this thread, while the map's raster may still go on in the
    // driver's threads (pixels wait for it by themselves): grass waits for the map.
    if (!_stats.shadowKept && VertexShadowReaders())
        _mapDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, viewport.x, viewport.y);
    if (!clearFirst) ClearPicture(viewport);
    Mark("clear");
    DrawGroups(scene, pose, viewProj, lightViewProj, false);
    DrawSky(viewProj);  // after the opaque world: only the pixels nothing covers
    Mark("sky");
    if (_savings.handOverAfterGround) HandOver("hand-over after ground");
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawGroups(scene, pose, viewProj, lightViewProj, true);
    DrawParticles(pose, viewProj);
    Mark("particles");
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    if (_mapDrawn) glDeleteSync(std::exchange(_mapDrawn, nullptr));  // no grass came
    for (const Group& g : _groups) _stats.groups += g.models.empty() ? 0 : 1;
    _stats.submitMs = MsSince(start);
    return _stats;
}
