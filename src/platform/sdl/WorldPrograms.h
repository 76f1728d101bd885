// The world's GL programs by look: the lit world shader built with its
// shading, pattern and shadow taps fixed (SHADING, PATTERN, GRASS,
// SHADOW_TAPS defined before the sources). A pixel then runs only its own
// look's code: the software rasterizer evaluates every branch of a shader on
// uniforms, so one program for every look made each pixel pay for all of them.
// The plain looks, cheap whichever branch runs, share one program (each
// program holds about half a megabyte in the driver).
//
//   WorldPrograms programs;                            // needs a current GL context
//   programs.BeginFrame();
//   auto [program, fresh] = programs.For({Shading::Lit, Pattern::Planks, 4});
//   if (fresh) ...set the frame's uniforms (view, sun, fog) on it...
//   program.Set("uColor", colour);
//
// Programs are built the first time their look is drawn and kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/render/Material.h"
#include "platform/sdl/ShaderProgram.h"

class WorldPrograms {
  public:
    struct Variant {
        Shading shading = Shading::Lit;
        Pattern pattern = Pattern::None;
        int shadowTaps = 4;      // 4, 1 (grass), 0 (grass, at its blades' corners), or 9 (wide)
        bool byTexel = true;     // four taps read as the nine texels they cover, not filtered
        bool plain = false;      // the shared program of the plain looks (set by For)
        bool tuftBatch = false;  // grass drawn many tufts to an instance (TuftBatches)
        bool leanGrass = false;  // and its batches send place and (copy, bend) only
        bool lightAtVertices = true;  // the light's terms worked out per vertex, not per pixel
        bool fogAtVertices = false;   // the fog's ramp interpolated from the vertices (small faces)
        bool stalksByBits = true;     // the stubble's stalks placed by an integer hash, not a sine
        auto operator<=>(const Variant&) const = default;
    };

    // The frame's programs start without its uniforms.
    void BeginFrame() { ++_frame; }
    // The program of a look, made current and told the look's pattern and shading when
    // it is the shared one; `fresh` is true on its first use this frame.
    std::pair<ShaderProgram&, bool> For(const Variant& look);
    // Which program draws a look: the plain looks (no pattern, stripes or checker, any
    // shading but grass) share one; the rest have their own.
    static Variant ProgramOf(const Variant& look);

    int built() const { return static_cast<int>(_programs.size()); }  // programs made so far

    // A GLSL source with `defines` put right after its #version line.
    static std::string WithDefines(const char* source, const std::string& defines);

  private:
    struct Entry {
        std::unique_ptr<ShaderProgram> program;
        unsigned frame = 0;  // the last frame its uniforms were set in
    };
    std::map<Variant, Entry> _programs;
    unsigned _frame = 1;
};
