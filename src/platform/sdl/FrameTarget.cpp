/*
 * Keeps an offscreen picture in one framebuffer object with a colour and a depth renderbuffer, and
 * copies it out to memory or to the default framebuffer. Resize has to succeed first, since it
 * alone creates the GL objects the other methods bind. The GL context must be current for all of
 * this, and still exist when the destructor frees the objects.
 */
#include "platform/sdl/FrameTarget.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/sdl/RenderError.h"

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    // Zeroed names make a second Release do nothing and tell Resize that no picture exists.
    _fbo = _color = _depth = 0;
}

void FrameTarget::Resize(glm::ivec2 size) {
    // An unchanged size keeps the objects, so Render can call this for each frame.
    if (size == _size && _fbo) return;
    if (size.x <= 0 || size.y <= 0) throw RenderError("the picture has no size");
    Release();
    _size = size;
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("a " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                          " picture cannot be made on this GL driver");
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
}

void FrameTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
}

std::vector<uint8_t> FrameTarget::ReadPixels() const {
    // A 540 x 960 picture has rows of 2160 bytes, 2073600 bytes in all.
    const size_t row = static_cast<size_t>(_size.x) * 4;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(_size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    // The buffer has no room for padding between rows: with an alignment of 8, a row of 3 pixels
    // (12 bytes) would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first: turned over in place, not through a second picture
    // (8 MB at 1080 x 1920).
    for (int top = 0, bottom = _size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * top),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * (top + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * bottom));
    return pixels;
}

void FrameTarget::BlitToWindow(glm::ivec2 drawable) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, drawable.x, drawable.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // Binds both the read and the draw side back to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
