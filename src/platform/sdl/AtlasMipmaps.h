// The smaller levels of the UI atlas, made on the CPU as the GL driver makes them,
// so that a glyph met during play goes up with its own texels of each level only
// (the driver's glGenerateMipmap redid the whole atlas: 1-2 ms of the frame thread
// at 256-1024 rows, up to 11 ms, whenever a view showed a new word).
//
//   AtlasMipmaps mips(2048, 256);
//   mips.Build(level0, upload);       // every level below 0 of a whole atlas
//   mips.AddCells(cells, upload);     // new glyphs' boxes, each level's changed texels
//   mips.Grow(512, upload);           // empty rows under what it held
//
// A level is made from the one above it as the driver's linear blit makes it: the
// rounded mean of each pair across, then of the two rows so made. The atlas's cells
// lie a texel apart, so a cell's box aligned to kAlign (2) texels holds nothing of its
// neighbours and its level 1 is its own; the levels from 1 down are kept here (a third
// of the atlas: 0.7 MB at 1024 rows) because their texels mix neighbouring cells. The
// cells are packed as for the first upload, so every glyph is drawn the same wherever
// it was met.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class AtlasMipmaps {
  public:
    static constexpr int kOwnLevels = 1;
    static constexpr int kAlign = 1 << kOwnLevels;  // texels
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;  // texels of one level
    };
    struct Cell {
        Rect box;                         // level 0, corners multiples of kAlign
        const uint8_t* texels = nullptr;  // box.w × box.h coverage
    };
    // Hands a rectangle of a level to the texture: `texels` is its first texel, rows
    // `rowLength` texels apart.
    using Upload =
        std::function<void(int level, const Rect& rect, const uint8_t* texels, int rowLength)>;

    AtlasMipmaps(int width, int rows);

    static int LevelCount(int width, int rows);
    static Rect LevelSize(int width, int rows, int level);  // x and y 0
    // The next level's texels of `out` (in the next level's texels) from a w × h level.
    static void Halve(const uint8_t* level, int w, int h, uint8_t* next, const Rect& out);

    // Levels 1.. of a whole atlas of width × rows texels.
    void Build(const std::vector<uint8_t>& level0, const Upload& upload);
    // Levels 0.. of each new cell, and the texels of the kept levels they change.
    void AddCells(const std::vector<Cell>& cells, const Upload& upload);
    // More rows, the new ones empty: hands over every kept level again (their smallest
    // levels mix the new rows in). The levels above kOwnLevels are the texture's to
    // carry over.
    void Grow(int rows, const Upload& upload);

    int levels() const { return LevelCount(_width, _rows); }
    int texelsUploaded() const { return _uploaded; }  // since the atlas was built

  private:
    std::vector<uint8_t>& Kept(int level) { return _kept[level - kOwnLevels]; }
    void Send(const Upload& upload, int level, const Rect& r, const uint8_t* texels, int rowLength);
    // Levels from `from` down, made again where `dirty` (texels of level from - 1) changed.
    void Refresh(int from, Rect dirty, const Upload& upload);

    int _width, _rows;
    std::vector<std::vector<uint8_t>> _kept;  // levels kOwnLevels.. as the texture holds them
    int _uploaded = 0;
};
