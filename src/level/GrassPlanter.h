// Paces the planting of a whole map so that no frame plants more than a fixed
// amount of work, while keeping the order the cells have always planted in.
//
//   planter.Restart();                               // a new build
//   planter.Charge(GrassPlanter::kNewCellUnits);     // a cell was made (or shown) this frame
//   planter.Add(cell);                               // every cell of the map, in grid order
//   planter.PlantOn();                               // the first round, as far as the frame allows
//   while (planter.PlantFrame()) co_await NextFrame{};   // one call per later frame
//
// The cells plant in rounds: round r is every cell's stretch r (its indices
// from 30 r to 30 r + 29) in cell order, and a round starts on a frame of its
// own, as when each cell planted its own 30 a frame. A round larger than a
// frame's units goes on over the next frames, in the same order, so the random
// scatter, the tuft objects made and the events come out as in an unpaced
// build; only the frames they fall on differ. Replanting a standing tuft costs
// one unit, raising one that is down kRaisedTuftUnits, making one kNewTuftUnits. Counts, not
// clocks, so a headless run stays the same run on any machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class MapCellCtrl;

class GrassPlanter {
  public:
    // A unit is about 0.25 us of a desktop core (a pooled tuft replanted and
    // placed again in the physics), so a frame plants for about 0.2 ms: a map
    // of 48 cells replants a round (1,536 positions) in two frames.
    static constexpr int kUnitsPerFrame = 800;
    static constexpr int kNewTuftUnits = 3;     // a tuft and its bale made from the template
    static constexpr int kRaisedTuftUnits = 2;  // a tuft that was down: back in the physics
    static constexpr int kNewCellUnits = 40;    // a cell, its walls, fences and door made
    static constexpr int kShownCellUnits = 30;  // a hidden cell's walls back in the world

    explicit GrassPlanter(int unitsPerFrame = kUnitsPerFrame) : _unitsPerFrame(unitsPerFrame) {}

    void Restart();
    void Charge(int units);
    void Add(MapCellCtrl& cell);
    // Plants on with what is left of this frame's units; true while positions are left.
    bool PlantOn();
    // A later frame: fresh units, then PlantOn().
    bool PlantFrame();
    bool busy() const;
    int unitsSpent() const { return _spent; }  // this frame's

  private:
    struct Entry {
        MapCellCtrl* cell;
        uint64_t planting;  // the cell's planting this entry drives
    };
    bool Live(const Entry& e) const;
    bool PlantStretch(const Entry& e);  // false when the frame's units ran out first

    int _unitsPerFrame;
    std::vector<Entry> _cells;
    size_t _at = 0;  // the cell of the running round whose stretch is next
    int _spent = 0;  // units this frame
};
