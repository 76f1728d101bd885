// Grass tufts drawn kPerInstance to an instance. The driver runs its vertex pipeline once
// per instance, about half a microsecond each besides the blades' own work: a field of three
// thousand tufts of three blades paid more for being instances than for its blades.
//
// A batch mesh holds kPerInstance copies of a tuft, each copy's blades carrying the copy's
// number in uv.x (grass reads no uv). The grass program built with TUFT_BATCH 1 takes a
// copy's world matrix from the uniform block "Tufts", where the frame's tufts are written
// two rows each, each group's padded to whole batches with tufts of no size; a draw binds a
// window of kRows rows of it. A tuft stands upright: turned about the vertical only, the
// same scale across, so its matrix is five numbers (Upright). A group with any other tuft
// is left to be drawn as instances.
//
// A lean batch (the grass program built with LEAN_GRASS 1) sends each corner's place and
// uv only, the uv being (copy, bend): the program works out the corner's normal and tint
// from them as the tuft was built (GrassBlade), and the driver fetches two attributes a
// vertex instead of five. A batch's vertices are each used once, in order: it can be drawn
// without its indices.
//
//   TuftBatches tufts;                              // needs a current GL context
//   tufts.BeginFrame();
//   const size_t first = tufts.Add(group.models);   // a group's tufts, in drawing order
//   tufts.Upload();
//   draws += tufts.Draw(shape, {.lean = true, .inOrder = true}, first, count, grassProgram);
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/render/MeshShape.h"
#include "platform/sdl/GpuMesh.h"
#include "platform/sdl/ShaderProgram.h"

class TuftBatches {
  public:
    static constexpr int kPerInstance = 32;  // tufts a batch mesh holds
    static constexpr int kRows = 4096;       // vec4 rows of the block a draw sees: 64 KB
    static constexpr GLuint kBinding = 0;    // the uniform block's binding point
    static constexpr int kRowsPerTuft = 2;   // (cos, sin and scale across, height), position
    static constexpr size_t kNone = static_cast<size_t>(-1);

    struct Way {
        bool lean = true;     // place and (copy, bend) only, for a LEAN_GRASS program
        bool inOrder = true;  // drawn without the index buffer
    };

    TuftBatches();
    ~TuftBatches();
    TuftBatches(const TuftBatches&) = delete;
    TuftBatches& operator=(const TuftBatches&) = delete;

    // False when the driver's uniform blocks are too small: the tufts stay instances.
    bool available() const { return _available; }
    void BeginFrame() { _rows.clear(); }
    // Writes the tufts' matrices to the frame's list; returns the row of the first, or
    // kNone when a tuft does not stand upright.
    size_t Add(const std::vector<Mat4>& models);
    static bool Upright(const Mat4& m);
    void Upload();
    // Draws `count` tufts of `shape` whose matrices start at `firstRow`, with `program`
    // current (built for a lean batch or not, as `way` says); returns the draw calls it
    // took.
    int Draw(const MeshShape& shape, Way way, size_t firstRow, int count, ShaderProgram& program);

  private:
    const GpuMesh& BatchOf(const MeshShape& shape, bool lean);

    GLuint _buffer = 0;
    GLint _align = 16;  // of a bound window's start, in bytes
    bool _available = false;
    std::vector<Vec4> _rows;
    std::unordered_map<MeshShape, std::unique_ptr<GpuMesh>> _batches[2];  // full, lean
};
