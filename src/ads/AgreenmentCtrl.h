// The agreement button's component: asks the native layer for its
// user-agreement view (nothing happens before the native start-up).
//
//   button->SetOnClick([agree] { agree->OpenAgreenmentView(); });
#pragma once

#include "platform/scene/Component.h"

class AgreenmentCtrl : public Component {
  public:
    void OpenAgreenmentView();
};
