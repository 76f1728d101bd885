// Starts the configuration fetch and the region lookup when the start scene is
// created. HttpCtrl must be configured before the component is added.
//
//   startObject->AddComponent<GameStartCtrl>();
#pragma once

#include "platform/scene/Component.h"

class GameStartCtrl : public Component {
  public:
    void Awake() override;
};
