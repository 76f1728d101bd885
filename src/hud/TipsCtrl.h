// The tip popup: a short message that grows in, stays a moment and shrinks away.
//
// Anyone shows a tip with "ShowTipsEvent" and the text. There is no queue: a
// new tip replaces the one on screen at once and grows again from 0.1 scale.
// With the default times a tip is up for 0.4 + 1.2 + 0.5 = 2.1 seconds.
//
//   auto* tips = popup->AddComponent<TipsCtrl>();
//   tips->tipsText = label;                  // the popup hides itself at start
//   EventManager::DispatchEvent(ShowTipsEvent, std::string("金币不足"));
#pragma once

#include <string>

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

class UiLabel;

class TipsCtrl : public Component {
  public:
    UiLabel* tipsText = nullptr;
    float _showTime = 0.4f;  // seconds of growing
    float _waitTime = 1.2f;  // seconds at full size
    float _hideTime = 0.5f;  // seconds of shrinking

    void Start() override;
    void ShowTips(std::string content_);

    // For the automation report ("tip").
    bool visible() const;
    std::string text() const;

  private:
    void Shrink();

    static constexpr float _scaleNum = 0.1f;  // start and end scale of the popup
    Tween _tween;
};
