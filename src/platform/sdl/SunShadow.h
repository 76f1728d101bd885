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
// screen, not behind the camera. Its size grows in steps and its centre moves
// by whole texels, so shadow edges hold still while the camera glides.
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

    Mat4 Fit(const CameraPose& pose, float aspect) const;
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

  private:
    void Make(GLsizei size);
    void Release();

    GLuint _map = 0, _fbo = 0;
    GLuint _texels = 0;  // sampler: nearest, with the depth compare
    GLsizei _size = kSize;
    bool _cheap = true;
};
