// The HUD's group of buff items: hidden while the configuration puts the game
// in audit mode, shown otherwise (also before any configuration arrives).
//
//   group->AddComponent<BuffBtnCtrl>();   // re-applied on every "JsonGetEvent"
#pragma once

#include "platform/scene/Component.h"

class BuffBtnCtrl : public Component {
  public:
    void Start() override;
    void DoByJson();
};
