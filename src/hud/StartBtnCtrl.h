// The start button: it only writes a line to the game's log.
//
//   button->Bind([start] { start->DoStart(); });
#pragma once

#include "platform/scene/Component.h"

class StartBtnCtrl : public Component {
  public:
    void DoStart();
};
