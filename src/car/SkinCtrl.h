// The car body of the selected skin: one body per skin id, the stored choice at
// start, then every "skinSelectEvent".
//
//   skin->skinList = {body0, body1, body2, body3};   // body0 active, indexed by skin id
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class GameObject;

class SkinCtrl : public Component {
  public:
    std::vector<GameObject*> skinList;  // one car body per skin id

    void Start() override;
    void ChgSkin(int skinId_);
    int nowUseIndex() const { return _nowUseIndex; }

  private:
    int _nowUseIndex = 0;  // the skin id shown
};
