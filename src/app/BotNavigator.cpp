/*
 * Turns a position and a goal into the next point to steer at. Refresh copies the map's active
 * cells into arrays, and the queries read those copies, so they are stale after a map change until
 * it runs again. Inside the field a breadth-first search picks the neighbouring cell to enter;
 * between field and farmyard the way leads through an open row-0 door.
 */
#include "app/BotNavigator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "level/LevelMapCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"

namespace {
constexpr float kApproach = 7.f;  // world units below row 0 where the bot lines up with a door
constexpr float kLinedUp = 1.5f;  // world units of sideways slack when passing a door
}  // namespace

void BotNavigator::Refresh() {
    const auto& list = _map.cellList();
    _cellW = _map._cellW;
    // Sized to the whole list, inactive cells included, so an index here equals the map's grid
    // index; an inactive cell keeps a null controller.
    _centres.assign(list.size(), Vec3(0.f));
    _ctrls.assign(list.size(), nullptr);
    _cells.clear();
    _entrances.clear();
    float minX = std::numeric_limits<float>::max(), maxX = -minX;
    for (size_t j = 0; j < list.size(); ++j) {
        if (!list[j]->activeSelf()) continue;
        _centres[j] = list[j]->transform().position();
        _ctrls[j] = list[j]->GetComponent<MapCellCtrl>();
        _cells.push_back(static_cast<int>(j));
        const float x = list[j]->transform().localPosition().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // Columns come from the spread of the centres: x from -16 to 16 with cells 8 wide gives 32 / 8
    // + 1 = 5. Rounding absorbs float error.
    _width = _cells.empty() ? 0 : static_cast<int>(std::lround((maxX - minX) / _cellW)) + 1;
    for (int j : _cells) {
        MapCellCtrl* c = _ctrls[j];
        const bool doorOpen = !c->door || !c->door->gameObject().activeSelf();
        if (j < _width && doorOpen) _entrances.push_back(j);
    }
}

std::optional<int> BotNavigator::CellAt(const Vec3& world) const {
    const float half = _cellW * 0.5f;
    for (int j : _cells) {
        const Vec3& c = _centres[j];
        if (std::abs(world.x - c.x) <= half && std::abs(world.z - c.z) <= half) return j;
    }
    return std::nullopt;
}

int BotNavigator::NearestEntrance(const Vec3& world) const {
    int best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (int j : _entrances) {
        const float d = glm::length(Vec2(_centres[j].x - world.x, _centres[j].z - world.z));
        if (d < bestD) bestD = d, best = j;
    }
    return best;
}

bool BotNavigator::Open(int from, int to) const {
    if (to < 0 || to >= static_cast<int>(_ctrls.size()) || !_ctrls[to]) return false;
    if (_width <= 0) return false;
    // Comparing column and row apart stops a step from wrapping round a row end: with 5 columns, 4
    // to 5 gives dc = -4, dr = 1 and is refused.
    const int dc = to % _width - from % _width, dr = to / _width - from / _width;
    return std::abs(dc) + std::abs(dr) == 1;
}

std::vector<int> BotNavigator::PathBetween(int from, int to) const {
    // -2 marks a cell not reached yet and -1 the start, which ends the walk back from the goal.
    std::vector<int> prev(_ctrls.size(), -2);
    std::deque<int> open{from};
    prev[from] = -1;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        if (at == to) break;
        for (int next : {at - 1, at + 1, at - _width, at + _width}) {
            if (!Open(at, next) || prev[next] != -2) continue;
            prev[next] = at;
            open.push_back(next);
        }
    }
    std::vector<int> path;
    if (prev[to] == -2) return path;
    for (int at = to; at != -1; at = prev[at]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

Vec3 BotNavigator::NextWaypoint(const Vec3& from, const Vec3& goal) const {
    const auto fromCell = CellAt(from);
    const auto goalCell = CellAt(goal);
    if (!fromCell && !goalCell) return goal;
    if (!fromCell) {
        // Line up under the nearest door, then drive in.
        const int door = NearestEntrance(goal);
        if (door < 0) return goal;
        const Vec3 c = _centres[door];
        const float wallZ = c.z - _cellW * 0.5f;
        // With a door cell centred at z = 4 and 8 wide, the wall is at z = 0 and the line-up point
        // at z = -7. A car already close to the wall skips the line-up and heads for the centre.
        if (from.z < wallZ - 0.5f && std::abs(from.x - c.x) > kLinedUp)
            return Vec3(c.x, 0.f, wallZ - kApproach);
        return c;
    }
    const int target = goalCell ? *goalCell : NearestEntrance(goal);
    if (target < 0) return goal;
    if (!goalCell && *fromCell == target) {
        // Leave straight down through the door before heading for the farmyard.
        const Vec3 c = _centres[target];
        if (std::abs(from.x - c.x) > kLinedUp) return Vec3(c.x, 0.f, c.z);
        return Vec3(c.x, 0.f, c.z - _cellW);
    }
    if (*fromCell == target) return goal;
    const std::vector<int> path = PathBetween(*fromCell, target);
    if (path.size() < 2) return goal;
    // path[0] is the cell the car stands in, so the next one is path[1].
    return _centres[path[1]];
}
