/*
 * Turns the map's shown cells into a grid graph and answers steering questions from it. Refresh
 * fills the cells, the key index and the doors, and the other queries only read them, so their
 * indices hold until the next Refresh. NextWaypoint tries a straight line first and falls back on
 * the breadth-first walk of StepsFrom and Path. DoorToward uses the same step counts to compare
 * the ways out.
 */
#include "app/bot/BotNavigator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "app/bot/BotGeometry.h"
#include "app/bot/BotTuning.h"
#include "level/LevelMapCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

using namespace bot_tuning;

using bot_geometry::Flat;

namespace {

long long Key(int col, int row) {
    // The cast keeps a negative column in the low 32 bits: (-1, 0) gives 4294967295.
    // Sign-extended, it would flip the row's bits too.
    return (static_cast<long long>(row) << 32) ^ static_cast<unsigned>(col);
}

}  // namespace

void BotNavigator::Refresh() {
    _cellW = _map._cellW;
    const Vec3 root = _map.transform().position();
    // The fence lies half a cell before row 0's centres: centre z 26 and width 8 give 22.
    _edgeZ = root.z + _map._startZ - 0.5f * _cellW;
    _cells.clear();
    _doors.clear();
    _byKey.clear();
    float minX = std::numeric_limits<float>::max();
    for (GameObject* o : _map.cellList())
        if (o->activeSelf()) minX = std::min(minX, o->transform().position().x);
    // Column 0 is the leftmost shown cell. ColumnOf and RowOf depend on _origin and _cellW, so
    // both are set before any cell is read.
    _origin = Vec2(minX, root.z + _map._startZ);
    for (GameObject* o : _map.cellList()) {
        if (!o->activeSelf()) continue;
        BotCell c;
        c.centre = o->transform().position();
        c.col = ColumnOf(c.centre.x);
        c.row = RowOf(c.centre.z);
        c.ctrl = o->GetComponent<MapCellCtrl>();
        _byKey[Key(c.col, c.row)] = static_cast<int>(_cells.size());
        _cells.push_back(c);
    }
    // Neighbours need a second pass, since a cell can only be linked once all keys are in _byKey.
    for (size_t i = 0; i < _cells.size(); ++i) {
        BotCell& c = _cells[i];
        for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            auto it = _byKey.find(Key(c.col + dc, c.row + dr));
            if (it != _byKey.end()) c.next.push_back(it->second);
        }
        // An active door object means a shut gate; a cell without a controller or a door counts as
        // open.
        const bool doorOpen = !c.ctrl || !c.ctrl->door || !c.ctrl->door->gameObject().activeSelf();
        if (c.row == 0 && doorOpen) _doors.push_back(MakeDoor(static_cast<int>(i)));
    }
}

BotDoor BotNavigator::MakeDoor(int cell) const {
    const Vec3 c = _cells[cell].centre;
    BotDoor d;
    d.cell = cell;
    // Far gates are met from the side, along the fence: take them in the middle.
    const bool far = std::abs(c.x - kYardLaneX) > kFarGateX;
    // A near gate is crossed as close to the yard's lane as kGateSlack allows: lane 0, slack 1 and
    // centre 3 would give x = 2.
    d.laneX = far ? c.x : std::clamp(kYardLaneX, c.x - kGateSlack, c.x + kGateSlack);
    d.inside = Vec3(d.laneX, 0.f, _edgeZ + kGateInside);
    d.outside = Vec3(d.laneX, 0.f, _edgeZ - (far ? kGateOutsideFar : kGateOutsideNear));
    return d;
}

std::optional<int> BotNavigator::CellAt(const Vec3& world) const {
    return CellAtGrid(ColumnOf(world.x), RowOf(world.z));
}

std::optional<int> BotNavigator::CellAtGrid(int col, int row) const {
    auto it = _byKey.find(Key(col, row));
    if (it == _byKey.end()) return std::nullopt;
    return it->second;
}

bool BotNavigator::ClearLine(const Vec3& a, const Vec3& b) const {
    const Vec2 from(a.x, a.z), to(b.x, b.z);
    const float length = glm::length(to - from);
    const Vec2 along = length > 1e-4f ? (to - from) / length : Vec2(0.f, 1.f);
    const Vec2 side(-along.y, along.x);
    const int steps = static_cast<int>(std::ceil(length / kLineStep));
    for (int i = 0; i <= steps; ++i) {
        // The last sample is clamped to b: length 2.5 with a step of 1 tests 0, 1, 2 and 2.5. Each
        // sample also looks kFenceMargin to both sides and ahead.
        const Vec2 p = from + along * std::min(length, kLineStep * static_cast<float>(i));
        for (const Vec2 q :
             {p, p + side * kFenceMargin, p - side * kFenceMargin, p + along * kFenceMargin})
            if (!Inside(q.x, q.y)) return false;
    }
    return true;
}

std::vector<int> BotNavigator::StepsFrom(int from) const {
    std::vector<int> steps(_cells.size(), -1);
    // A start outside the list leaves every cell at -1, which callers read as unreachable.
    if (from < 0 || from >= static_cast<int>(_cells.size())) return steps;
    std::deque<int> open{from};
    steps[from] = 0;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (int n : _cells[at].next) {
            if (steps[n] >= 0) continue;
            steps[n] = steps[at] + 1;
            open.push_back(n);
        }
    }
    return steps;
}

std::vector<int> BotNavigator::Path(int from, int to) const {
    // Counting from `to` lets the walk simply go downhill, 3, 2, 1, 0, with no table of parents.
    // Links run both ways, so a lower neighbour exists until `to` is reached.
    const std::vector<int> steps = StepsFrom(to);
    std::vector<int> path;
    if (from < 0 || steps.empty() || steps[from] < 0) return path;
    for (int at = from;;) {
        path.push_back(at);
        if (at == to) break;
        for (int n : _cells[at].next)
            if (steps[n] == steps[at] - 1) {
                at = n;
                break;
            }
    }
    return path;
}

Vec3 BotNavigator::NextWaypoint(const Vec3& from, const Vec3& goal) const {
    if (ClearLine(from, goal)) return goal;
    const auto a = CellAt(from);
    const auto b = CellAt(goal);
    if (!a || !b) return goal;
    const std::vector<int> path = Path(*a, *b);
    // In the goal's own cell nothing stands between: a goal hugging a fence
    // fails the margin test, and steering for the centre instead would circle
    // there for good.
    if (path.size() < 2) return goal;
    // The furthest cell centre along the walk that can be driven to straight.
    for (size_t i = path.size() - 1; i >= 1; --i)
        if (ClearLine(from, _cells[path[i]].centre)) return _cells[path[i]].centre;
    // Already on this cell's centre: on to the next one rather than around it.
    const Vec3& here = _cells[path[0]].centre;
    return Flat(from, here) < kReached ? _cells[path[1]].centre : here;
}

std::optional<BotDoor> BotNavigator::DoorToward(const Vec3& world) const {
    const auto at = CellAt(world);
    const std::vector<int> steps = at ? StepsFrom(*at) : std::vector<int>{};
    std::optional<BotDoor> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const BotDoor& d : _doors) {
        // Steps become world units, so kFarGatePenalty weighs the same from inside and outside the
        // field: 3 steps of width 8 cost 24.
        float cost = at ? static_cast<float>(steps[d.cell]) * _cellW : Flat(world, d.inside);
        // An unreachable door's cost is negative here and would win if it were not passed over.
        if (at && steps[d.cell] < 0) continue;
        if (std::abs(_cells[d.cell].centre.x - kYardLaneX) > kFarGateX) cost += kFarGatePenalty;
        if (cost < bestCost) bestCost = cost, best = d;
    }
    return best;
}
