/*
 * Makes the smaller levels of an atlas on the CPU by halving one level into the next, and uploads
 * them. Build covers a whole atlas, AddCells a few boxes and Grow a taller atlas; all hand texels
 * over through Send, which counts them. The copies in _kept must stay equal to what the texture
 * holds, because Refresh makes a level from the kept one above it, larger levels first.
 */
#include "platform/sdl/AtlasMipmaps.h"

#include <algorithm>

namespace {
// The driver's linear blit between two texels: their mean, halves rounded up.
inline int Mean(int a, int b) {
    // Halve rounds at both of its steps: 0, 1 over 0, 0 gives 1 and 0, then 1, where a single
    // rounded mean of the four would give 0.
    return (a + b + 1) >> 1;
}

// An empty `a` yields `b`, so a default Rect can start the sum without pulling in the corner 0, 0.
AtlasMipmaps::Rect Union(const AtlasMipmaps::Rect& a, const AtlasMipmaps::Rect& b) {
    if (a.w == 0 || a.h == 0) return b;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The texels of the next level (of size `next`) that read the texels of `r`.
AtlasMipmaps::Rect Below(const AtlasMipmaps::Rect& r, const AtlasMipmaps::Rect& next) {
    // The start rounds down and the end up: x 3, w 4 (texels 3 to 6) gives x0 1 and x1 4, so
    // texels 1 to 3, which read 2 to 7.
    const int x0 = r.x / 2, y0 = r.y / 2;
    const int x1 = std::min(next.w, (r.x + r.w + 1) / 2),
              y1 = std::min(next.h, (r.y + r.h + 1) / 2);
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}
}  // namespace

AtlasMipmaps::AtlasMipmaps(int width, int rows) : _width(width), _rows(rows) {
    // levels() reads _width and _rows, so both must be set by now. 2048 x 256 has 12 levels, of
    // which 11 get a zeroed buffer.
    for (int level = kOwnLevels; level < levels(); ++level) {
        const Rect size = LevelSize(width, rows, level);
        _kept.emplace_back(static_cast<size_t>(size.w) * size.h, 0);
    }
}

int AtlasMipmaps::LevelCount(int width, int rows) {
    int n = 1;
    for (int side = std::max(width, rows); side > 1; side /= 2) ++n;
    return n;
}

AtlasMipmaps::Rect AtlasMipmaps::LevelSize(int width, int rows, int level) {
    // The short side stops at 1 while the long one goes on: level 9 of 2048 x 256 is 4 x 1.
    return {0, 0, std::max(1, width >> level), std::max(1, rows >> level)};
}

void AtlasMipmaps::Halve(const uint8_t* level, int w, int h, uint8_t* next, const Rect& out) {
    const int nextW = std::max(1, w / 2);
    for (int y = out.y; y < out.y + out.h; ++y) {
        // A side of one texel has no second one: the clamp reads the same texel twice, and its
        // mean with itself is itself.
        const uint8_t* top = level + static_cast<size_t>(std::min(2 * y, h - 1)) * w;
        const uint8_t* bottom = level + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w;
        uint8_t* row = next + static_cast<size_t>(y) * nextW;
        for (int x = out.x; x < out.x + out.w; ++x) {
            const int left = std::min(2 * x, w - 1), right = std::min(2 * x + 1, w - 1);
            row[x] = static_cast<uint8_t>(
                Mean(Mean(top[left], top[right]), Mean(bottom[left], bottom[right])));
        }
    }
}

void AtlasMipmaps::Send(const Upload& upload, int level, const Rect& r, const uint8_t* texels,
                        int rowLength) {
    upload(level, r, texels, rowLength);
    _uploaded += r.w * r.h;
}

void AtlasMipmaps::Build(const std::vector<uint8_t>& level0, const Upload& upload) {
    std::vector<uint8_t> above, below;
    for (int level = 1; level < levels(); ++level) {
        const Rect size = LevelSize(_width, _rows, level),
                   upper = LevelSize(_width, _rows, level - 1);
        below.assign(static_cast<size_t>(size.w) * size.h, 0);
        Halve(level == 1 ? level0.data() : above.data(), upper.w, upper.h, below.data(), size);
        Send(upload, level, size, below.data(), size.w);
        // Copied, not moved: `below` is the source of the next level.
        if (level >= kOwnLevels) Kept(level) = below;
        above.swap(below);
    }
}

void AtlasMipmaps::AddCells(const std::vector<Cell>& cells, const Upload& upload) {
    Rect dirty;  // of level kOwnLevels
    std::vector<uint8_t> above, below;
    for (const Cell& cell : cells) {
        Send(upload, 0, cell.box, cell.texels, cell.box.w);
        above.assign(cell.texels, cell.texels + static_cast<size_t>(cell.box.w) * cell.box.h);
        Rect r = cell.box;
        for (int level = 1; level <= kOwnLevels; ++level) {
            // Exact because the box is aligned: {6, 4, 10, 8} becomes {3, 2, 5, 4}.
            const Rect next{r.x / 2, r.y / 2, r.w / 2, r.h / 2};
            below.assign(static_cast<size_t>(next.w) * next.h, 0);
            Halve(above.data(), r.w, r.h, below.data(), {0, 0, next.w, next.h});
            if (level < kOwnLevels) {
                Send(upload, level, next, below.data(), next.w);
            } else {  // into the kept level, sent with the others below
                const int keptW = LevelSize(_width, _rows, level).w;
                for (int y = 0; y < next.h; ++y)
                    std::copy_n(&below[static_cast<size_t>(y) * next.w], next.w,
                                &Kept(level)[static_cast<size_t>(next.y + y) * keptW + next.x]);
                dirty = Union(dirty, next);
            }
            above.swap(below);
            r = next;
        }
    }
    if (dirty.w == 0) return;
    const Rect size = LevelSize(_width, _rows, kOwnLevels);
    // One upload for all cells. Unchanged texels between them go up again from the kept copy, with
    // the values they had.
    Send(upload, kOwnLevels, dirty,
         &Kept(kOwnLevels)[static_cast<size_t>(dirty.y) * size.w + dirty.x], size.w);
    Refresh(kOwnLevels + 1, dirty, upload);
}

void AtlasMipmaps::Refresh(int from, Rect dirty, const Upload& upload) {
    for (int level = from; level < levels(); ++level) {
        const Rect upper = LevelSize(_width, _rows, level - 1),
                   size = LevelSize(_width, _rows, level);
        // `dirty` shrinks along with the levels. `from` must be greater than kOwnLevels, since
        // level - 1 is read from _kept.
        dirty = Below(dirty, size);
        Halve(Kept(level - 1).data(), upper.w, upper.h, Kept(level).data(), dirty);
        Send(upload, level, dirty, &Kept(level)[static_cast<size_t>(dirty.y) * size.w + dirty.x],
             size.w);
    }
}

void AtlasMipmaps::Grow(int rows, const Upload& upload) {
    // Taken out before _kept is cleared. `rows` must not be less than before, or these texels
    // would not fit the new level.
    const std::vector<uint8_t> held = std::move(Kept(kOwnLevels));
    _rows = rows;
    _kept.clear();
    for (int level = kOwnLevels; level < levels(); ++level) {
        const Rect size = LevelSize(_width, rows, level);
        _kept.emplace_back(static_cast<size_t>(size.w) * size.h, 0);
    }
    std::copy(held.begin(), held.end(), Kept(kOwnLevels).begin());  // same width: rows on top
    const Rect size = LevelSize(_width, rows, kOwnLevels);
    Send(upload, kOwnLevels, size, Kept(kOwnLevels).data(), size.w);
    Refresh(kOwnLevels + 1, size, upload);
}
