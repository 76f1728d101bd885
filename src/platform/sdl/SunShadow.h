// The sun's shadow map: a depth texture the world's casters are drawn into
// from the sun, read back by the world shader with a few filtered taps.
//
//   SunShadow sun;                                    // needs a current GL context
//   const Mat4 light = sun.Fit(pose, aspect);         // the sun's view of what the camera sees
//   sun.BeginPass();  ...draw casters with `light`...  sun.EndPass();
//   sun.Bind(GL_TEXTURE1);                            // for the world shader
//   sun.BindTexels(2);  ...draw...  sun.UnbindTexels(2);  // the same map, texel by texel
//
// The sun's box is fitted to the ground the camera sees, no wider than
// kMaxHalfExtent around the point it looks at: texels are spent on the
// screen, not behind the camera. Its size grows in steps.
//
// FitKept keeps the box while the camera moves: the box is kMargin wider on
// every side than the ground it must cover, and it stays where it is until
// that ground leaves it; its centre then moves by whole texels of the sun's
// own axes (fixed in the world), so texel edges, and with them the shadows'
// edges, stay on the same places of the ground. A driving camera keeps one
// box for many frames, and the casters that stand still need not be drawn
// again (KeptShadow).
//
//   const Mat4 light = sun.FitKept(pose, aspect);     // the same matrix while it still covers
#pragma once

#include <GLES3/gl3.h>

#include "platform/base/MathTypes.h"
#include "platform/motion/VirtualCamera.h"

class SunShadow {
  public:
    static constexpr GLsizei kSize = 1024;         // texels per side
    static constexpr GLsizei kWideSize = 2048;     // of the fixed box, SetCheap(false)
    static constexpr float kMaxHalfExtent = 28.f;  // world units around the camera's target
    static inline const Vec3 kSunDir = glm::normalize(Vec3(-0.45f, 0.8f, -0.35f));  // to the sun

    SunShadow();
    ~SunShadow();
    SunShadow(const SunShadow&) = delete;
    SunShadow& operator=(const SunShadow&) = delete;

    static constexpr float kMargin = 2.f;  // world units the kept box has to spare

    Mat4 Fit(const CameraPose& pose, float aspect) const;
    // The box of the last call while it still covers what the camera sees, else a new one.
    Mat4 FitKept(const CameraPose& pose, float aspect);
    void ForgetKept() { _kept.valid = false; }
    // Off: the widest box whatever the camera sees, on a map of kWideSize (for the benchmark).
    void SetCheap(bool on);
    void BeginPass() const;  // binds and clears the map; the caller draws the casters
    void EndPass() const;
    void Bind(GLenum textureUnit) const;
    // The map on texture unit `unit` (a number, not GL_TEXTUREn) read texel by texel: the
    // four filtered taps are read as the nine texels they cover (fewer reads, same sum).
    void BindTexels(GLuint unit) const;
    void UnbindTexels(GLuint unit) const;  // the unit's own texture settings again
    float texel() const { return 1.f / static_cast<float>(_size); }  // in map coordinates

    // Binds the map as it is, to draw more casters into it (no clear).
    void BeginPatch() const;
    // Sets the depth of a rectangle of texels to the farthest (the casters there are
    // drawn again); x1, y1 excluded.
    void ClearTexels(int x0, int y0, int x1, int y1) const;
    GLsizei size() const { return _size; }

  private:
    struct Ground {  // what the box must cover, in the sun's axes around the world's origin
        Vec2 lo, hi;
        float half;   // of the square fitted to it, in whole steps
        float depth;  // of the camera's target along the sun's rays
    };
    struct KeptBox {
        Vec2 centre{0.f};
        float half = 0.f;
        float depth = 0.f;
        bool valid = false;
    };
    Ground Needed(const CameraPose& pose, float aspect) const;
    Mat4 BoxMatrix(const Vec2& centre, float half, float depth) const;
    void Make(GLsizei size);
    void Release();

    GLuint _map = 0, _fbo = 0;
    GLuint _texels = 0;  // sampler: nearest, with the depth compare
    GLsizei _size = kSize;
    bool _cheap = true;
    KeptBox _kept;
};
