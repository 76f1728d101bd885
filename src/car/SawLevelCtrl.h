// Which set of saw blades the car shows: one set per saw-count level, the
// largest while the saw boost runs, back to the bought level when it ends.
//
//   saws->sawObjList = {set0, set1, set2};   // set0 active, the others inactive
//
// Levels beyond the list show its last set.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;

class SawLevelCtrl : public Component {
  public:
    std::vector<GameObject*> sawObjList;  // one blade set per saw-count level

    void Start() override;
    int nowNumLev() const { return _nowNumLev; }

  private:
    void SawLevelChg(std::string key_);
    void SawBuffChg(int type_);
    void ShowLevel();

    int _nowNumLev = 0;  // index of the set shown
};
