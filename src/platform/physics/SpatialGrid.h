// A flat uniform grid on the ground plane (x, z) holding the world bounds of
// colliders that do not move: grass tufts, walls, zones, sleeping bales.
// The physics world keeps one grid per collision layer, so a saw that only
// meets tufts never walks the bales lying in the same cells.
//
//   SpatialGrid grid(1.f);                          // cells of 1 × 1 world units
//   grid.Insert(collider, bounds, bits, {id, epoch, &object});  // bits: the caller's flags
//   grid.Query(sawBounds, [&](Collider& c, const PhysicsBounds& b, uint32_t bits) { ... });
//   grid.QueryEntries(sawBounds, [&](const SpatialGrid::Entry& e) { ... });
//   grid.Remove(collider, bounds);                  // the bounds it was inserted with
//
// Cells live in one dense array over the covered rectangle, which grows when
// an entry lands outside it, so a lookup is an index, not a hash. An entry
// that spans several cells is stored in each of them and reported once per
// query. A query costs the cells it covers and the entries in them. Entries
// wider than kLargeCells cells (a ground slab, a huge zone), or so far out
// that the rectangle would pass kMaxCells, are kept in one list that every
// query walks instead.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsShape.h"

class Collider;
class GameObject;

class SpatialGrid {
  public:
    // What the caller knows of an entry's collider, kept beside its bounds so
    // that a query reads one record, not the collider it points to.
    struct Tag {
        uint32_t id, epoch;
        const GameObject* owner;
    };
    struct Entry {
        PhysicsBounds bounds;
        Collider* collider;
        Tag tag;
        int32_t cellX, cellZ;  // the cell of the bounds' min corner
        uint32_t bits;
    };

    static constexpr int kLargeCells = 64;
    static constexpr int64_t kMaxCells = int64_t{1} << 20;

    explicit SpatialGrid(float cellSize = 1.f) : _cellSize(cellSize), _invCell(1.f / cellSize) {}

    void Insert(Collider& collider, const PhysicsBounds& bounds, uint32_t bits = 0,
                Tag tag = {0, 0, nullptr});
    // `bounds` must be those given to Insert; returns false if it was not there.
    bool Remove(Collider& collider, const PhysicsBounds& bounds);
    size_t size() const { return _count; }
    float cellSize() const { return _cellSize; }
    // Counts inserts and removes: while it holds, a query gives what it gave.
    uint64_t version() const { return _version; }

    // Calls visit(Collider&, const PhysicsBounds&, uint32_t bits) once for every
    // entry whose bounds overlap `area`, in a fixed order for a fixed history.
    template <class F>
    void Query(const PhysicsBounds& area, F&& visit) const;
    // The same walk, handing over each whole entry: visit(const Entry&).
    template <class F>
    void QueryEntries(const PhysicsBounds& area, F&& visit) const;

    // Calls visit(Collider&) once for every entry.
    template <class F>
    void ForEachEntry(F&& visit) const;

  private:
    struct CellRange {
        int x0, z0, x1, z1;  // inclusive
    };

    int CellOf(float v) const {
        // floor without the library call (four per query): truncate, then step
        // down below zero. Clamped first, so the cast stays in range.
        const float c = std::clamp(v * _invCell, -1e9f, 1e9f);
        const int cut = static_cast<int>(c);
        return cut - (static_cast<float>(cut) > c ? 1 : 0);
    }
    CellRange RangeOf(const PhysicsBounds& b) const {
        return {CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
    }
    static bool IsLarge(const CellRange& r) {
        return (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.z1} - r.z0 + 1) > kLargeCells;
    }
    bool Cover(const CellRange& r);  // grows the dense array to hold r; false if too big
    bool Covers(const CellRange& r) const {
        return _w > 0 && r.x0 >= _x0 && r.z0 >= _z0 && r.x1 < _x0 + _w && r.z1 < _z0 + _h;
    }
    std::vector<Entry>& At(int x, int z) { return _cells[(z - _z0) * _w + (x - _x0)]; }
    const std::vector<Entry>& At(int x, int z) const { return _cells[(z - _z0) * _w + (x - _x0)]; }

    float _cellSize;
    float _invCell;
    int _x0 = 0, _z0 = 0, _w = 0, _h = 0;  // covered rectangle, in cells
    std::vector<std::vector<Entry>> _cells;
    std::vector<Entry> _large;
    size_t _count = 0;
    uint64_t _version = 0;
};

template <class F>
void SpatialGrid::Query(const PhysicsBounds& area, F&& visit) const {
    QueryEntries(area, [&](const Entry& e) { visit(*e.collider, e.bounds, e.bits); });
}

template <class F>
void SpatialGrid::QueryEntries(const PhysicsBounds& area, F&& visit) const {
    for (const Entry& e : _large)
        if (e.bounds.Overlaps(area)) visit(e);
    if (_w == 0) return;
    const CellRange q = RangeOf(area);
    const int x0 = std::max(q.x0, _x0), x1 = std::min(q.x1, _x0 + _w - 1);
    const int z0 = std::max(q.z0, _z0), z1 = std::min(q.z1, _z0 + _h - 1);
    if (x0 > x1 || z0 > z1) return;  // off the covered rectangle
    // An entry spanning cells is reported only from the first cell that both
    // it and the query cover: its own first cell, or the query's first row or
    // column (an entry starts in or before its cells). So the query's first
    // cell reports all it meets, the rest of its first row and column those
    // starting in their column or row, and the others those starting there.
    const auto cell = [&](int x, int z, auto starts) {
        for (const Entry& e : At(x, z))
            if (starts(e) && e.bounds.Overlaps(area)) visit(e);
    };
    cell(x0, z0, [](const Entry&) { return true; });
    for (int x = x0 + 1; x <= x1; ++x) cell(x, z0, [x](const Entry& e) { return e.cellX == x; });
    for (int z = z0 + 1; z <= z1; ++z) {
        cell(x0, z, [z](const Entry& e) { return e.cellZ == z; });
        for (int x = x0 + 1; x <= x1; ++x)
            cell(x, z, [x, z](const Entry& e) { return e.cellX == x && e.cellZ == z; });
    }
}

template <class F>
void SpatialGrid::ForEachEntry(F&& visit) const {
    for (const Entry& e : _large) visit(*e.collider);
    for (int z = _z0; z < _z0 + _h; ++z)
        for (int x = _x0; x < _x0 + _w; ++x)
            for (const Entry& e : At(x, z))
                if (x == e.cellX && z == e.cellZ) visit(*e.collider);
}
