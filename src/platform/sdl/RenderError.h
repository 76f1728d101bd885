// The one error the window and renderer raise: no GL context, a shader that
// does not compile, a font that cannot be read, a screenshot that cannot be
// written. The app catches it, prints what() and exits non-zero.
//
//   try { window.Open({540, 960}, offscreen); } catch (const RenderError& e) { ... return 2; }
#pragma once

#include <stdexcept>
#include <string>

class RenderError : public std::runtime_error {
  public:
    explicit RenderError(const std::string& what) : std::runtime_error(what) {}
};
