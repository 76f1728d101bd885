// Where the bot should steer: a walk over the map's cells from the car to a
// goal, through open sides only (walls stand toward holes and the outline;
// the car enters the field through the row-0 entrance cells).
//
//   BotNavigator nav(*levelMap);
//   nav.Refresh();                                  // after every map build
//   Vec3 waypoint = nav.NextWaypoint(carPos, goal);  // where to head now
#pragma once

#include <optional>
#include <vector>

#include "platform/MathTypes.h"

class LevelMapCtrl;
class MapCellCtrl;

class BotNavigator {
  public:
    explicit BotNavigator(LevelMapCtrl& map) : _map(map) {}

    // Reads the cells of the map as laid out now.
    void Refresh();
    // The next point to head for on the way from `from` to `goal` (world).
    Vec3 NextWaypoint(const Vec3& from, const Vec3& goal) const;
    // Grid index of the cell under a world point, if any.
    std::optional<int> CellAt(const Vec3& world) const;
    bool InField(const Vec3& world) const { return CellAt(world).has_value(); }
    const std::vector<int>& cells() const { return _cells; }  // indices of shown cells
    Vec3 CellCentre(int index) const { return _centres[index]; }
    MapCellCtrl* Cell(int index) const { return _ctrls[index]; }
    // The entrance cell nearest to `world`; -1 when the map has none.
    int NearestEntrance(const Vec3& world) const;

  private:
    std::vector<int> PathBetween(int from, int to) const;
    bool Open(int from, int to) const;

    LevelMapCtrl& _map;
    int _width = 0;  // columns of the grid
    float _cellW = 8.f;
    std::vector<Vec3> _centres;        // by grid index
    std::vector<MapCellCtrl*> _ctrls;  // by grid index; null for holes
    std::vector<int> _cells;           // shown cells
    std::vector<int> _entrances;       // shown row-0 cells with their door open
};
