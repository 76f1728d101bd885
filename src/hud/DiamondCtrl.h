// The diamond counter of the top bar, and the only writer of the saved diamonds.
//
// Spenders and givers dispatch "DiamondChgEvent" with a signed int; the counter
// adds it, saves the total and redraws its label. No event follows. The total
// saturates at the int limits (with a log line) instead of wrapping.
//
//   auto* gems = obj->AddComponent<DiamondCtrl>();
//   gems->diamondText = label;
#pragma once

#include "platform/scene/Component.h"

class UiLabel;

class DiamondCtrl : public Component {
  public:
    UiLabel* diamondText = nullptr;

    void Start() override;
    void DoDiamondChg(int chgNum_);

    int diamondNum() const { return _diamondNum; }

  private:
    void ShowDiamond();

    int _diamondNum = 0;
};
