// One row of the upgrade panel: title, level bar and the price button of one
// upgrade of the catalogue (keyId, e.g. "sawNumLev").
//
// Below the top level exactly one button shows: the coin button when the saved
// coins cover the price, else the video button. A level bought either way is
// saved and announced with "UpLevelEvent" and the key. The row also shows the
// level reached and, while the coins fall short, the next price greyed above
// the video button, so the player sees what to save up for.
//
//   auto* row = obj->AddComponent<BaseLevelCtrl>();
//   row->keyId = "carCapLev";  row->titleText = ...;  row->coinBtn = ...;
//   coinButton->Bind([row] { row->BuyBtnClick(); });
#pragma once

#include <string>

#include "platform/scene/Component.h"

class BaseDataInfo;
class GameObject;
class UiImage;
class UiLabel;

class BaseLevelCtrl : public Component {
  public:
    std::string keyId;
    UiLabel* titleText = nullptr;
    UiLabel* btnText = nullptr;
    UiImage* proImg = nullptr;
    GameObject* coinBtn = nullptr;
    GameObject* adBtn = nullptr;
    UiLabel* levText = nullptr;     // "等级 3/20", "满级" at the top
    GameObject* needObj = nullptr;  // the greyed next price, shown while it cannot be paid
    UiLabel* needText = nullptr;

    void Start() override;
    void OnEnable() override;
    void BindInfo();
    void BuyBtnClick();
    void AdBtnClick();
    void DoMoneyChg(float nowMoney_);
    // The level-up granted by a finished video.
    void DoUpLev();

    bool bound() const { return _isInint; }

  private:
    // Finds the catalogue item once; the panel may redraw a row before it started.
    bool Init();
    void BindBtnState();
    void DoMyLevUp();
    void DoSettingsChg();

    BaseDataInfo* _info = nullptr;
    bool _isInint = false;
    bool _looked = false;  // the catalogue was asked once
};
