/*
 * Plants a cell's tufts from a pool, one grid position per PlantNext call. _plantAt is the shared
 * cursor: position, pool index and the end test all derive from it, whether ShowGrass or an
 * outside pacer drives the calls. Walls must be set first, since the planting reads their flags to
 * leave margins bare. _plantings changes whenever a planting starts or is cut off, which is how a
 * running loop learns that its turn is over.
 */
#include "level/MapCellCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/GameEvents.h"
#include "level/GrassCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

void ShowIf(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void MarkMovedAll(GameObject* o) {
    if (!o) return;
    std::vector<Collider*> found;
    o->GetComponentsInChildren(found, true);
    for (Collider* c : found) c->MarkMoved();
}

}  // namespace

void MapCellCtrl::SetWallShow(bool left_, bool right_, bool up_, bool down_, bool isEnter_) {
    // Kept for InWallMargin, which reads the flags at each position; tufts already planted do not
    // react to a change here.
    _isLeft = left_;
    _isRight = right_;
    _isUp = up_;
    _isDown = down_;
    ShowIf(leftWall, left_);
    ShowIf(rightWall, right_);
    ShowIf(upWall, up_);
    ShowIf(downWall, down_);
    if (door) door->gameObject().SetActive(!isEnter_);
}

void MapCellCtrl::SetGrassInfo(int lev_, bool needCor_) {
    // Comes before the new sequence, so that ShowGrass captures the count that belongs to this
    // planting.
    BeginPlanting(lev_);
    _planting = StartCoroutine(ShowGrass(needCor_));
}

void MapCellCtrl::BeginPlanting(int lev_) {
    _grassLev = lev_;
    if (groundRend && !groundLevMaterList.empty() && lev_ >= 1)
        groundRend->SetSharedMaterial(
            groundLevMaterList[static_cast<size_t>(lev_ - 1) % groundLevMaterList.size()]);
    // A cell planted again before its last planting ended plants once, afresh.
    if (_planting) StopCoroutine(_planting);
    _planting = 0;
    _plantAt = 0;
    // A ShowGrass loop still holding the old count ends at its next check.
    ++_plantings;
}

void MapCellCtrl::OnDisable() {
    // As a sequence owned by the cell ends with it, so does a paced planting.
    _planting = 0;
    ++_plantings;
}

void MapCellCtrl::DoHide() {
    for (GrassCtrl* grass : _grassCtrlList) grass->ResetInfo();
}

Routine MapCellCtrl::ShowGrass(bool needCor_) {
    _plantAt = 0;
    const uint64_t mine = _plantings;  // a listener may start another planting
    while (_plantings == mine && !plantingDone()) {
        // Waits come before indices 30, 60 and so on up to 210, so a spread planting pauses seven
        // times.
        if (needCor_ && AtStretchStart()) co_await NextFrame{};
        PlantNext();
    }
}

bool MapCellCtrl::PlantNext() {
    if (plantingDone()) return false;
    const int h = _halfNum;
    // The cursor runs through z first: _plantAt 16 gives x = -7 + 1 and z = -7 + 1, so (-6, -6)
    // with pool index 1 + 14 = 15.
    const int x = -h + _plantAt / Side(), z = -h + _plantAt % Side();
    const int i = PoolIndex(x, z);
    // Advanced before the event below: a listener may call BeginPlanting, and a later increment
    // would skip the first position of that new planting.
    ++_plantAt;
    ResetGrassPlane(x, z);
    EventManager::DispatchEvent(LoadingChgEvent, i, 4 * h * h);
    if (!plantingDone()) return true;
    // Cleared before the last event, or the id of a planting started by a listener would be wiped.
    _planting = 0;
    EventManager::DispatchEvent(GrassSetOverEvent);
    return false;
}

int MapCellCtrl::NextIndex() const {
    const int h = _halfNum;
    return PoolIndex(-h + _plantAt / Side(), -h + _plantAt % Side());
}

bool MapCellCtrl::AtStretchStart() const {
    if (plantingDone()) return false;
    const int i = NextIndex();
    // Index 0 is left out, so the first stretch starts without a wait.
    return i != 0 && i % kFrameStretch == 0;
}

bool MapCellCtrl::NextMakesTuft() const {
    // The pool grows by one at its end, so an index at or past its size has no tuft yet.
    return !plantingDone() && static_cast<size_t>(NextIndex()) >= _grassList.size();
}

bool MapCellCtrl::NextRaisesTuft() const {
    if (plantingDone()) return false;
    const size_t i = static_cast<size_t>(NextIndex());
    return i < _grassList.size() && !_grassList[i]->activeSelf();
}

void MapCellCtrl::LowerTufts() {
    if (gameObject().activeInHierarchy())
        throw std::logic_error("LowerTufts on a cell that is shown: its field would go bare");
    for (GameObject* tuft : _grassList) tuft->SetActive(false);
}

void MapCellCtrl::ResetGrassPlane(int x_, int z_) {
    GrassCtrl& grass = TakeTuft(PoolIndex(x_, z_));
    GameObject& tuft = grass.gameObject();
    tuft.SetParent(grassPlane, false);
    // Reset even when the margin hides the tuft next; it stays in the pool, so the indices of the
    // others do not shift.
    grass.ResetInfo();
    if (InWallMargin(x_, z_)) {
        tuft.SetActive(false);
        return;
    }
    // Indices 0, 4, 8 up to 208 qualify, at most 53 of the 211 tufts.
    grass.SetCanDrop(PoolIndex(x_, z_) % 4 == 0);
    grass.SetColor(_grassLev, MaterialOf(_grassLev));
    tuft.transform().SetLocalPosition(ScatteredPosition(x_, z_));
    // Tuft colliders are static: tell the physics the tuft stands somewhere new.
    if (Collider* c = _tuftColliders[PoolIndex(x_, z_)]) c->MarkMoved();
}

void MapCellCtrl::OnCellMoved() {
    // Tufts are not marked here, because ResetGrassPlane marks each one it places.
    for (GameObject* wall : {leftWall, rightWall, upWall, downWall}) MarkMovedAll(wall);
    if (door) MarkMovedAll(&door->gameObject());
}

bool MapCellCtrl::InWallMargin(int x_, int z_) const {
    const int h = _halfNum;
    // With h = 7 a left wall clears x = -7 and -6, and a right wall clears 6 and 7.
    return (_isLeft && x_ <= 1 - h) || (_isRight && x_ >= h - 1) || (_isUp && z_ >= h - 1) ||
           (_isDown && z_ <= 1 - h);
}

GrassCtrl& MapCellCtrl::TakeTuft(int i) {
    if (static_cast<size_t>(i) < _grassList.size()) {
        // Raises a shared tuft again: with only an upper wall, (-7, 7) hides tuft 14 and (-6, -7)
        // then shows it.
        _grassList[i]->SetActive(true);
        return *_grassCtrlList[i];
    }
    // Positions come in index order and an index repeats only right away, so
    // a new tuft always lands at index i.
    GameObject* tuft = grassPre(grassPlane);
    auto* grass = tuft ? tuft->GetComponent<GrassCtrl>() : nullptr;
    if (!grass) throw std::logic_error("the tuft template carries no GrassCtrl");
    _grassList.push_back(tuft);
    _grassCtrlList.push_back(grass);
    // A null is stored too, so that the three lists keep the same index for the same tuft.
    _tuftColliders.push_back(tuft->GetComponent<Collider>());
    return *grass;
}

const MaterialRef& MapCellCtrl::MaterialOf(int lev) const {
    if (grassLevMaterList.empty()) throw std::logic_error("the cell has no grass materials");
    // Levels past the list wrap around it.
    const size_t n = grassLevMaterList.size();
    // With three materials level 4 takes entry 3 % 3 = 0; levels below 1 also take entry 0.
    return grassLevMaterList[static_cast<size_t>(std::max(lev - 1, 0)) % n];
}

Vec3 MapCellCtrl::ScatteredPosition(int x_, int z_) {
    const int h = _halfNum;
    const int m = std::max(h - 2, 0);
    // Most scatter in the middle, none on the lines |x| = m or |z| = m.
    const int p = (m - std::abs(x_)) * (m - std::abs(z_));
    const float s = static_cast<float>(p) * 0.15f / static_cast<float>(h);
    // p is negative where just one coordinate lies beyond m, as at (0, 7) with 5 * -2 = -10, so
    // the bounds are put in order first.
    const float lo = std::min(-s, s), hi = std::max(-s, s);
    const float rx = random().Range(lo, hi);
    const float rz = random().Range(lo, hi);
    // At (1, 1) p is 16 and s about 0.34, so x falls between about 0.015 and 0.113. A coordinate
    // of 0 stays 0 whatever the scatter.
    return {(0.45f + rx) * static_cast<float>(x_) / static_cast<float>(h), 0.f,
            (0.45f + rz) * static_cast<float>(z_) / static_cast<float>(h)};
}
