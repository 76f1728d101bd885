#include "platform/sdl/SunShadow.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/sdl/CameraMatrices.h"
#include "platform/sdl/RenderError.h"

namespace {
constexpr float kReceiverTop = 8.f;     // world units: roofs and stacks that take shadows
constexpr float kShadowReach = 90.f;    // along the view: fog hides shadows beyond
constexpr float kExtentStep = 2.f;      // world units the box grows or shrinks by
constexpr float kLightDistance = 60.f;  // from the target towards the sun
constexpr float kLightDepth = 140.f;
// The kept box's depth range moves in these steps, and stays while the camera's target
// is no further than the slack from where it was set: the range reaches 59 units
// towards the sun, far above anything that casts.
constexpr float kDepthStep = 4.f;
constexpr float kDepthSlack = 8.f;

// Where the ray from `from` along `dir` meets the plane y = `height`, no further than `reach`.
Vec3 Meet(const Vec3& from, const Vec3& dir, float height, float reach) {
    const float t = dir.y < -1e-4f ? (height - from.y) / dir.y : reach;
    return from + dir * std::clamp(t, 0.f, reach);
}

// How the map is read as a depth comparison: on its texture (filtered taps) or
// on a sampler of its own (single texels); `set` takes a parameter and its value.
template <class SetParameter>
void ReadAsDepthTest(SetParameter set, GLint filter) {
    set(GL_TEXTURE_MIN_FILTER, filter);
    set(GL_TEXTURE_MAG_FILTER, filter);
    set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    set(GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}
// Where the camera looks at the ground (or 20 units ahead of it when it looks up), at most
// 40 units away.
Vec3 GroundTarget(const CameraPose& pose) {
    const Vec3 f = CameraMatrices::Forward(pose);
    const float t = f.y < -0.05f ? -pose.position.y / f.y : 20.f;
    Vec3 target = pose.position + f * std::min(t, 40.f);
    target.y = 0.f;
    return target;
}

struct Bounds {
    Vec2 lo, hi;
};

// The ground and the receivers above it that the camera sees, in the x and y of `view`
// around `around`, no further than kMaxHalfExtent from it (all of that square when the
// camera sees none of it).
Bounds SeenGround(const CameraPose& pose, float aspect, const Mat4& view, const Vec2& around) {
    constexpr float reach = SunShadow::kMaxHalfExtent;
    const Vec3 f = CameraMatrices::Forward(pose);
    const float tanHalf = std::tan(glm::radians(pose.fieldOfView) * 0.5f);
    const Vec3 right = pose.rotation * math::kRight, up = pose.rotation * math::kUp;
    Vec2 lo(reach), hi(-reach);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 dir =
            glm::normalize(f + right * (corner.x * tanHalf * aspect) + up * (corner.y * tanHalf));
        for (const float height : {0.f, kReceiverTop}) {
            const Vec2 p =
                Vec2(view * Vec4(Meet(pose.position, dir, height, kShadowReach), 1.f)) - around;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    lo = glm::max(lo, Vec2(-reach));
    hi = glm::min(hi, Vec2(reach));
    if (lo.x >= hi.x || lo.y >= hi.y) lo = Vec2(-reach), hi = Vec2(reach);
    return {lo, hi};
}
}  // namespace

SunShadow::SunShadow() {
    Make(kSize);
    glGenSamplers(1, &_texels);
    ReadAsDepthTest([this](GLenum p, GLint v) { glSamplerParameteri(_texels, p, v); }, GL_NEAREST);
}

SunShadow::~SunShadow() {
    glDeleteSamplers(1, &_texels);
    Release();
}

void SunShadow::SetCheap(bool on) {
    if (on == _cheap) return;
    _cheap = on;
    Release();
    Make(on ? kSize : kWideSize);
    _kept.valid = false;
}

void SunShadow::Release() {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_map);
    _fbo = _map = 0;
}

void SunShadow::Make(GLsizei size) {
    _size = size;
    glGenTextures(1, &_map);
    glBindTexture(GL_TEXTURE_2D, _map);
    // Sixteen bits: the depth bias is a hundred of their steps, and the map is half the size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    ReadAsDepthTest([](GLenum p, GLint v) { glTexParameteri(GL_TEXTURE_2D, p, v); }, GL_LINEAR);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _map, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("the shadow map framebuffer is incomplete on this GL driver");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 SunShadow::Fit(const CameraPose& pose, float aspect) const {
    // The widest box: centred where the camera looks at the ground.
    const Vec3 target = GroundTarget(pose);
    const Mat4 view = glm::lookAtLH(target + kSunDir * kLightDistance, target, math::kUp);
    if (!_cheap)
        return glm::orthoLH_NO(-kMaxHalfExtent, kMaxHalfExtent, -kMaxHalfExtent, kMaxHalfExtent,
                               1.f, kLightDepth) *
               view;
    // The ground and the receivers above it that the camera sees, in the sun's view.
    const auto [lo, hi] = SeenGround(pose, aspect, view, Vec2(0.f));
    // A square box, its side in steps and its centre on whole texels.
    const float half =
        std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f / kExtentStep) * kExtentStep;
    const float texelUnits = 2.f * half / static_cast<float>(_size);
    const Vec2 centre = glm::floor((lo + hi) * 0.5f / texelUnits + 0.5f) * texelUnits;
    return glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half, 1.f,
                           kLightDepth) *
           view;
}

SunShadow::Ground SunShadow::Needed(const CameraPose& pose, float aspect) const {
    // As Fit, but in the sun's axes around the world's origin, so that a box kept in
    // them stays on the same ground whatever the camera does.
    const Mat4 axes = glm::lookAtLH(kSunDir * kLightDistance, Vec3(0.f), math::kUp);
    const Vec3 at = Vec3(axes * Vec4(GroundTarget(pose), 1.f));
    const auto [lo, hi] = SeenGround(pose, aspect, axes, Vec2(at));
    const float half =
        std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f / kExtentStep) * kExtentStep;
    return {lo + Vec2(at), hi + Vec2(at), half, at.z};
}

Mat4 SunShadow::BoxMatrix(const Vec2& centre, float half, float depth) const {
    // The old box's depth range, [1, kLightDepth] from kLightDistance above the target.
    const Mat4 axes = glm::lookAtLH(kSunDir * kLightDistance, Vec3(0.f), math::kUp);
    const float nearest = depth - kLightDistance + 1.f;
    return glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half,
                           nearest, nearest + kLightDepth - 1.f) *
           axes;
}

Mat4 SunShadow::FitKept(const CameraPose& pose, float aspect) {
    if (!_cheap) return Fit(pose, aspect);
    const Ground g = Needed(pose, aspect);
    const float half = g.half + kMargin;
    const bool covers = _kept.valid && _kept.half == half &&
                        glm::all(glm::greaterThanEqual(g.lo, _kept.centre - Vec2(half))) &&
                        glm::all(glm::lessThanEqual(g.hi, _kept.centre + Vec2(half))) &&
                        std::abs(g.depth - _kept.depth) <= kDepthSlack;
    if (!covers) {
        const float texelUnits = 2.f * half / static_cast<float>(_size);
        _kept.centre = glm::floor((g.lo + g.hi) * 0.5f / texelUnits + 0.5f) * texelUnits;
        _kept.half = half;
        _kept.depth = std::round(g.depth / kDepthStep) * kDepthStep;
        _kept.valid = true;
    }
    return BoxMatrix(_kept.centre, _kept.half, _kept.depth);
}

void SunShadow::BeginPatch() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _size, _size);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
}

void SunShadow::ClearTexels(int x0, int y0, int x1, int y1) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void SunShadow::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
}

void SunShadow::EndPass() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SunShadow::Bind(GLenum textureUnit) const {
    glActiveTexture(textureUnit);
    glBindTexture(GL_TEXTURE_2D, _map);
}

void SunShadow::BindTexels(GLuint unit) const {
    Bind(GL_TEXTURE0 + unit);
    glBindSampler(unit, _texels);
}

void SunShadow::UnbindTexels(GLuint unit) const {
    glBindSampler(unit, 0);
}
