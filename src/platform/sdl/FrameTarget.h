// The picture the renderer draws into: an RGBA8 colour and depth framebuffer
// of the window's drawable size. The window shows it by a blit; screenshots
// and pixel tests read it back, so they see exactly what the player sees,
// with or without a display.
//
//   target.Resize({540, 960}); target.Bind(); ...draw...; auto rgba = target.ReadPixels();
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "platform/base/MathTypes.h"

class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    void Resize(glm::ivec2 size);  // raises RenderError if the driver refuses it
    void Bind() const;
    void BindForReading() const;  // the read framebuffer of a copy (glBlitFramebuffer)
    glm::ivec2 size() const { return _size; }
    // Rows top first, 4 bytes a pixel.
    std::vector<uint8_t> ReadPixels() const;
    // Copies the picture to the window's own framebuffer of `drawable` pixels.
    void BlitToWindow(glm::ivec2 drawable) const;

  private:
    void Release();

    GLuint _fbo = 0, _color = 0, _depth = 0;
    glm::ivec2 _size{0, 0};
};
