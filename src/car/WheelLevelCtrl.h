// Which wheel set the car shows: one set per car-speed level, the last set for
// levels beyond the list.
//
//   wheels->wheelObjList = {set0, set1, set2};   // set0 active, the others inactive
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;

class WheelLevelCtrl : public Component {
  public:
    std::vector<GameObject*> wheelObjList;  // one wheel set per car-speed level

    void Start() override;
    int nowNumLev() const { return _nowNumLev; }

  private:
    void CarLevelChg(std::string key_);
    void ShowLevel();

    int _nowNumLev = 0;  // index of the set shown
};
