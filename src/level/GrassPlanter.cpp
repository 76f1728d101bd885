/*
 * Spends a per-frame budget of units on planting cells in list order. Add records each cell's
 * current planting, and _at keeps the place in the running round, so a later PlantFrame resumes
 * where the units ran out. Restart empties the list before a new build's cells are added.
 */
#include "level/GrassPlanter.h"

#include "level/MapCellCtrl.h"

void GrassPlanter::Restart() {
    _cells.clear();
    _at = 0;
    _spent = 0;
}

void GrassPlanter::Charge(int units) {
    _spent += units;
}

void GrassPlanter::Add(MapCellCtrl& cell) {
    _cells.push_back({&cell, cell.planting()});
}

bool GrassPlanter::PlantFrame() {
    _spent = 0;
    return PlantOn();
}

bool GrassPlanter::PlantOn() {
    for (; _at < _cells.size(); ++_at)
        if (!PlantStretch(_cells[_at])) return true;
    _at = 0;  // the round is done; the next one begins on the next frame
    return busy();
}

bool GrassPlanter::busy() const {
    for (const Entry& e : _cells)
        if (Live(e)) return true;
    return false;
}

// A cell whose planting() no longer equals the recorded value counts as finished, so its entry is
// skipped.
bool GrassPlanter::Live(const Entry& e) const {
    return e.cell->planting() == e.planting && !e.cell->plantingDone();
}

bool GrassPlanter::PlantStretch(const Entry& e) {
    if (!Live(e)) return true;
    // Tested after planting, because a cell beginning its stretch already stands at a stretch
    // start.
    do {
        const int cost = e.cell->NextMakesTuft()    ? kNewTuftUnits
                         : e.cell->NextRaisesTuft() ? kRaisedTuftUnits
                                                    : 1;
        // A fresh frame always plants something, however costly.
        if (_spent > 0 && _spent + cost > _unitsPerFrame) return false;
        _spent += cost;
        e.cell->PlantNext();
    } while (Live(e) && !e.cell->AtStretchStart());
    return true;
}
