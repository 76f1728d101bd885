// The upgrade panel: opened by the farmyard's upgrade zone, it redraws every
// row and carries an interstitial (or a big ad); closing gives the car and the
// driving camera back and may offer the reward boxes.
//
//   auto* panel = obj->AddComponent<UpSkillLevelCtrl>();
//   panel->upLevelInfo = {sawNumRow, sawSpeedRow, ...};   // hides itself at start
//   closeButton->Bind([panel] { panel->CloseView(); });
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BaseLevelCtrl;

class UpSkillLevelCtrl : public Component {
  public:
    std::vector<BaseLevelCtrl*> upLevelInfo;

    void Start() override;
    void OpenView();
    void CloseView();

    bool shown() const;
};
