// One square cell of the map grid: shows its walls, opens its door on
// entrance cells and plants its field of grass tufts, spread over frames.
//
//   cell->SetWallShow(left, right, up, down, isEnter);   // before planting
//   cell->SetGrassInfo(lev, true);   // plants 0..29 now, 30 more indices per frame
//   cell->DoHide();                  // every tuft standing again, bales home
//
//   cell->BeginPlanting(lev);        // or paced from outside (the map's GrassPlanter):
//   while (cell->PlantNext()) ...    // one position a call
//
// The tuft pattern is 15 x 15 positions, x and z from -H to H (H = 7), but a
// tuft's pool index is (z + H) + 2H (x + H): with a row stride of 14 the last
// position of one x row and the first of the next share a tuft, which stands
// at the later one. So a cell holds 211 tufts and the positions (x, +H) with
// x below H stay bare. A wall clears the two outer lines on its side.
//
// Reports "LoadingChgEvent" (index, 4 H H) after every position and
// "GrassSetOverEvent" after the last.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class BoxCollider;
class Collider;
class GameObject;
class MeshRenderer;
class GrassCtrl;

class MapCellCtrl : public Component {
  public:
    // Makes one fresh tuft (it carries a GrassCtrl) under the given parent.
    using GrassFactory = std::function<GameObject*(GameObject* parent)>;

    GameObject* grassPlane = nullptr;  // parent of the tufts; positions are local to it
    GameObject* leftWall = nullptr;    // -x
    GameObject* rightWall = nullptr;   // +x
    GameObject* upWall = nullptr;      // +z, away from the farmyard
    GameObject* downWall = nullptr;    // -z
    GrassFactory grassPre;
    BoxCollider* door = nullptr;                 // its object is off on entrance cells
    std::vector<MaterialRef> grassLevMaterList;  // entry 0 for level 1; not empty
    // The cell's ground takes the look of its grass level too (wrapping like the tufts),
    // so a field reads as grass from far away; scene-set, may stay empty.
    MeshRenderer* groundRend = nullptr;
    std::vector<MaterialRef> groundLevMaterList;

    static constexpr int kFrameStretch = 30;  // indices planted per frame

    void SetWallShow(bool left_, bool right_, bool up_, bool down_, bool isEnter_);
    void SetGrassInfo(int lev_, bool needCor_);
    void DoHide();
    Routine ShowGrass(bool needCor_);
    void ResetGrassPlane(int x_, int z_);
    void OnDisable() override;  // ends a planting still under way

    // The planting one position at a time, for a pacer outside the cell.
    // BeginPlanting does what SetGrassInfo does but starts no sequence.
    void BeginPlanting(int lev_);
    bool PlantNext();  // plants the next position; false once the last is planted
    bool plantingDone() const { return _plantAt >= Side() * Side(); }
    bool AtStretchStart() const;  // the next position waits for a new frame when spread
    bool NextMakesTuft() const;   // the next position makes a new tuft object
    bool NextRaisesTuft() const;  // the next position's tuft is down (cut, or lowered)
    // Every pooled tuft down, for a cell about to be shown: the planting raises
    // them one by one. Only while the cell is hidden.
    void LowerTufts();
    uint64_t planting() const { return _plantings; }  // changes when a planting starts or ends
    // The cell was moved: its walls and door are placed again in the physics.
    void OnCellMoved();

    int grassLev() const { return _grassLev; }
    const std::vector<GameObject*>& grassList() const { return _grassList; }
    bool isLeft() const { return _isLeft; }
    bool isRight() const { return _isRight; }
    bool isUp() const { return _isUp; }
    bool isDown() const { return _isDown; }

  private:
    int PoolIndex(int x_, int z_) const { return (z_ + _halfNum) + 2 * _halfNum * (x_ + _halfNum); }
    int Side() const { return 2 * _halfNum + 1; }
    int NextIndex() const;  // the pool index of the next position
    bool InWallMargin(int x_, int z_) const;
    GrassCtrl& TakeTuft(int i);
    const MaterialRef& MaterialOf(int lev) const;
    Vec3 ScatteredPosition(int x_, int z_);

    int32_t _grassLev = 1;
    int32_t _halfNum = 7;
    std::vector<GameObject*> _grassList;
    std::vector<GrassCtrl*> _grassCtrlList;  // the GrassCtrl of each pool entry
    std::vector<Collider*> _tuftColliders;   // the collider of each pool entry, or null
    bool _isLeft = false, _isRight = false, _isUp = false, _isDown = false;
    uint64_t _planting = 0;  // id of the running planting sequence, 0 for none
    int _plantAt = 0;        // positions planted: x = -H + n / side, z = -H + n % side
    uint64_t _plantings = 0;
};
