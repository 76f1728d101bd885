// The pulsing button of one reward box: normal box art, or the video box art
// with its badge. After 0.1 s the button breathes between scale 1 and 0.8 by
// one step a frame.
//
//   auto* pulse = btn->AddComponent<BoxCellBtnCtrl>();
//   pulse->box = art;  pulse->adBox = videoArt;  pulse->adImg = badge;
//   pulse->ChgForAd(true);
#pragma once

#include "platform/scene/Component.h"

class GameObject;

class BoxCellBtnCtrl : public Component {
  public:
    GameObject* box = nullptr;
    GameObject* adBox = nullptr;
    GameObject* adImg = nullptr;
    float chgTime = 0.1f;  // seconds before the pulse starts
    float chgS = 0.012f;   // scale step per frame

    void Start() override;
    void Update() override;
    void ChgForAd(bool isAd_);

    float nowScale() const { return _nowS; }

  private:
    float _countTime = 0.f;  // seconds since the pulse was armed
    int _dir = -1;
    static constexpr float _maxS = 1.f;
    static constexpr float _minS = 0.8f;
    bool _isInChg = false;
    float _nowS = 1.f;
};
