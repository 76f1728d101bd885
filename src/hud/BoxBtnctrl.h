// The strip of buttons that buy more free box opens for a video. It only
// remembers where its buttons sat when the box view first opened.
//
//   auto* strip = obj->AddComponent<BoxBtnctrl>();
//   strip->btnList = {&one->transform(), &two->transform()};
//   strip->DoChg();
#pragma once

#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class Transform;

class BoxBtnctrl : public Component {
  public:
    std::vector<Transform*> btnList;

    void DoChg();

    const std::vector<Vec3>& posList() const { return _posList; }

  private:
    std::vector<Vec3> _posList;  // local positions, recorded once
};
