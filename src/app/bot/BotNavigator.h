// Where the bot should steer on the field: a graph of the map's shown cells
// (neighbours share an open side, since walls stand only toward holes and the
// outline), a straight-line test that keeps clear of the fences, and the
// entrance doors in row 0's down fence through which the car comes and goes.
//
//   BotNavigator nav(*levelMap);
//   nav.Refresh();                                   // after every map build
//   Vec3 next = nav.NextWaypoint(carPos, goal);      // both inside the field
//   BotDoor door = nav.DoorToward(carPos);           // the way out
//
// Cells are keyed by (column, row) from their world centres, so the graph
// needs no knowledge of the asset's width.
#pragma once

#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/MathTypes.h"

class LevelMapCtrl;
class MapCellCtrl;

struct BotCell {
    int col = 0, row = 0;
    Vec3 centre{0.f};  // world
    MapCellCtrl* ctrl = nullptr;
    std::vector<int> next;  // indices of neighbouring cells
};

// An entrance cell's gate: drive through it along x = laneX, between the
// point inside the cell and the one just outside the fence.
struct BotDoor {
    int cell = -1;
    float laneX = 0.f;
    Vec3 inside{0.f};
    Vec3 outside{0.f};
};

class BotNavigator {
  public:
    explicit BotNavigator(LevelMapCtrl& map) : _map(map) {}
    const LevelMapCtrl& map() const { return _map; }

    // Reads the cells of the map as laid out now.
    void Refresh();

    const std::vector<BotCell>& cells() const { return _cells; }
    const std::vector<BotDoor>& doors() const { return _doors; }
    std::optional<int> CellAt(const Vec3& world) const;
    std::optional<int> CellAtGrid(int col, int row) const;  // by column and row
    float cellW() const { return _cellW; }
    bool InField(const Vec3& world) const { return CellAt(world).has_value(); }
    // World z of the down fence of row 0 (the field's edge toward the farmyard).
    float FieldEdgeZ() const { return _edgeZ; }

    // Inside the field: the next point on the way from `from` to `goal`.
    Vec3 NextWaypoint(const Vec3& from, const Vec3& goal) const;
    // Whether the car can drive straight from a to b without brushing a fence.
    bool ClearLine(const Vec3& a, const Vec3& b) const;
    // Cells on the shortest walk between two cells, both ends included; empty if none.
    std::vector<int> Path(int from, int to) const;
    // Steps of the shortest walk from `from` to every cell (-1: not reachable).
    std::vector<int> StepsFrom(int from) const;
    // The door the car should use from `world`, preferring gates that open
    // toward the farmyard's middle lane; nullopt when the map has none.
    std::optional<BotDoor> DoorToward(const Vec3& world) const;

  private:
    bool Inside(float x, float z) const { return CellAt(Vec3(x, 0.f, z)).has_value(); }
    int ColumnOf(float x) const { return static_cast<int>(std::lround((x - _origin.x) / _cellW)); }
    int RowOf(float z) const { return static_cast<int>(std::lround((z - _origin.y) / _cellW)); }
    BotDoor MakeDoor(int cell) const;

    LevelMapCtrl& _map;
    float _cellW = 8.f;
    float _edgeZ = 22.f;
    Vec2 _origin{0.f};  // world x, z of the centre of (col 0, row 0)
    std::vector<BotCell> _cells;
    std::vector<BotDoor> _doors;
    std::unordered_map<long long, int> _byKey;  // (col, row) -> index in _cells
};
