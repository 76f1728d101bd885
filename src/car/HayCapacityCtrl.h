// The load bar of the HUD: how full the car's load is against its capacity.
//
//   cap->proImg = bar;   // a filled UI image; set to 0 when the HUD first shows
//   cap->capText = label;  // "12/30" over the bar ("12/∞" while the load boost runs)
//
// Follows "CapChgEvent" (the load count), redraws on a new car-load level or
// when the load boost starts or ends (its capacity of 999999999 leaves the bar
// practically empty), and shows 0 on a map change.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiImage;
class UiLabel;

class HayCapacityCtrl : public Component {
  public:
    UiImage* proImg = nullptr;
    UiLabel* capText = nullptr;

    void Start() override;
    void DoProChg(int nowNum_);
    int nowCap() const { return _nowCap; }

  private:
    void CapMaxChg(std::string key_);
    void CapBuffMaxChg(int type_);
    void DoMapChg(int lev_);

    int _nowCap = 0;  // the last load count shown
};
