/*
 * Stores and removes collider entries in a growing array of cells, with a side list for entries
 * the array does not take. Insert and Remove derive the cells from the bounds, so both must get
 * the same bounds. Both raise the version, which tells callers that earlier query results are
 * stale.
 */
#include "platform/physics/SpatialGrid.h"

namespace {
constexpr int kGrowMargin = 8;  // cells added around a rectangle that has to grow
}

bool SpatialGrid::Cover(const CellRange& r) {
    if (Covers(r)) return true;
    int x0 = r.x0 - kGrowMargin, z0 = r.z0 - kGrowMargin;
    int x1 = r.x1 + kGrowMargin, z1 = r.z1 + kGrowMargin;
    // The old rectangle is always kept inside the new one, so the move below finds a place for
    // every cell.
    if (_w > 0) {
        x0 = std::min(x0, _x0);
        z0 = std::min(z0, _z0);
        x1 = std::max(x1, _x0 + _w - 1);
        z1 = std::max(z1, _z0 + _h - 1);
    }
    // Checked in 64 bits before anything is allocated, so a refusal leaves the grid as it was. A
    // first entry in cell (0, 0) gives -8..8 each way, 17 × 17 = 289 cells.
    if ((int64_t{x1} - x0 + 1) * (int64_t{z1} - z0 + 1) > kMaxCells) return false;
    const int w = x1 - x0 + 1, h = z1 - z0 + 1;
    std::vector<std::vector<Entry>> cells(static_cast<size_t>(w) * h);
    for (int z = 0; z < _h; ++z)
        for (int x = 0; x < _w; ++x)
            cells[(z + _z0 - z0) * w + (x + _x0 - x0)] = std::move(_cells[z * _w + x]);
    _cells = std::move(cells);
    _x0 = x0;
    _z0 = z0;
    _w = w;
    _h = h;
    return true;
}

void SpatialGrid::Insert(Collider& collider, const PhysicsBounds& bounds, uint32_t bits, Tag tag) {
    const CellRange r = RangeOf(bounds);
    const Entry e{bounds, &collider, tag, r.x0, r.z0, bits};
    ++_count;
    ++_version;
    if (IsLarge(r) || !Cover(r)) {
        _large.push_back(e);
        return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) At(x, z).push_back(e);
}

bool SpatialGrid::Remove(Collider& collider, const PhysicsBounds& bounds) {
    const CellRange r = RangeOf(bounds);
    auto same = [&](const Entry& e) { return e.collider == &collider; };
    bool found = false;
    if (!IsLarge(r) && Covers(r)) {
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x) {
                auto& cell = At(x, z);
                // Order-keeping erase: query order stays a function of the insert history.
                auto it = std::find_if(cell.begin(), cell.end(), same);
                if (it == cell.end()) continue;
                cell.erase(it);
                found = true;
            }
        }
    }
    // The rectangle may have grown over an entry since it was set aside, so finding no cell copy
    // is no proof of absence.
    if (!found) {  // kept aside: too wide, or out of the rectangle when it came
        auto it = std::find_if(_large.begin(), _large.end(), same);
        if (it == _large.end()) return false;
        _large.erase(it);
    }
    --_count;
    ++_version;
    return true;
}
