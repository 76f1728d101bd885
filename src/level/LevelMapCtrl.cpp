#include "level/LevelMapCtrl.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/LevelReadCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/scene/GameObject.h"

namespace {

MapCellCtrl& CellCtrlOf(GameObject& cell) {
    auto* ctrl = cell.GetComponent<MapCellCtrl>();
    if (!ctrl) throw std::logic_error("the cell template carries no MapCellCtrl");
    return *ctrl;
}

}  // namespace

void LevelMapCtrl::Start() {
    EventManager::AddEvent(MapChgEvent, this, &LevelMapCtrl::GetMapInfo);
}

void LevelMapCtrl::GetMapInfo(int level_) {
    // Past the last map's first star "level" reads one more than there are
    // maps; the launch then builds the last map and the saved value stays.
    if (level_ == -1) level_ = std::min(PlayerState::GetGameLevel(), PlayerState::mapLevMax);
    const auto data = LevelReadCtrl::getFiles(scene(), level_);
    if (!data) return;
    PlayerState::nowStayLevel = level_;
    PlayerState::SetBuffInfo(PlayerState::kTrolleyUnlock,
                             false);  // every map starts with the trolley locked
    SetMap(data->w(), 0, data->outArr());
}

void LevelMapCtrl::SetMap(int numW_, int /*numH_*/, const std::vector<int32_t>& levelInfo_) {
    const size_t n = levelInfo_.size();
    if (_plantLater) StopCoroutine(_plantLater);
    _plantLater = 0;
    _planter.Restart();
    for (size_t k = _cellList.size(); k > n; --k) Hide(*_cellList[k - 1]);
    const int w = numW_;
    const float d = -0.5f * _cellW * static_cast<float>(w);
    const size_t sw = static_cast<size_t>(std::max(w, 1));
    for (size_t j = 0; j < n; ++j) {
        if (levelInfo_[j] == 0) {
            Hide(*CellAt(j));
            continue;
        }
        GameObject* cell = TakeCell(j);
        MapCellCtrl& ctrl = CellCtrlOf(*cell);
        const size_t r = j / sw, c = j % sw;
        const bool left = c == 0 || levelInfo_[j - 1] == 0;
        const bool right = c == sw - 1 || levelInfo_[j + 1] == 0;
        const bool up = j + sw >= n || levelInfo_[j + sw] == 0;
        const bool down = j < sw || levelInfo_[j - sw] == 0;
        const float x = d + _cellW * static_cast<float>(c);
        const float z = _startZ + _cellW * static_cast<float>(r);
        // The walls go up before the planting, which clears the grass along them.
        ctrl.SetWallShow(left, right, up, down, IsEntrance(j, w, x));
        ctrl.BeginPlanting(levelInfo_[j]);
        _planter.Add(ctrl);
        const Vec3 at{x, 0.f, z};
        if (cell->transform().localPosition() != at) {
            cell->transform().SetLocalPosition(at);
            ctrl.OnCellMoved();
        }
    }
    // Every cell's first stretch now, as far as this frame's units go (the new
    // cells made above are part of them), the rest on later frames.
    if (_planter.PlantOn()) _plantLater = StartCoroutine(PlantLater());
    EventManager::DispatchEvent(MapSetOverEvent);
}

Routine LevelMapCtrl::PlantLater() {
    do co_await NextFrame{};
    while (_planter.PlantFrame());
    _plantLater = 0;
}

GameObject* LevelMapCtrl::CellAt(size_t j) {
    while (_cellList.size() <= j) {
        GameObject* cell = cellTemplate(&gameObject());
        if (!cell) throw std::logic_error("the cell template made no cell");
        _planter.Charge(GrassPlanter::kNewCellUnits);
        _cellList.push_back(cell);
    }
    return _cellList[j];
}

// A cell shown again comes up with its tufts down: each stands up as it is
// planted, so the showing costs this frame the cell and its walls only.
GameObject* LevelMapCtrl::TakeCell(size_t j) {
    GameObject* cell = CellAt(j);
    if (!cell->activeSelf()) {
        CellCtrlOf(*cell).LowerTufts();
        cell->SetActive(true);
        _planter.Charge(GrassPlanter::kShownCellUnits);
    }
    return cell;
}

// Off first, then reset: the tufts and bales are reset out of the physics
// and the drawing, at the cost of flags, not of one placement each.
void LevelMapCtrl::Hide(GameObject& cell) {
    cell.SetActive(false);
    CellCtrlOf(cell).DoHide();
}

bool LevelMapCtrl::IsEntrance(size_t j, int w, float x) const {
    return j < static_cast<size_t>(std::max(w, 1)) && -2.f * _cellW <= x && x <= _cellW;
}

int LevelMapCtrl::StandingTuftCount() const {
    int n = 0;
    for (GameObject* cell : _cellList) {
        if (!cell->activeSelf()) continue;
        for (GameObject* tuft : cell->GetComponent<MapCellCtrl>()->grassList())
            n += tuft->activeSelf() ? 1 : 0;
    }
    return n;
}
