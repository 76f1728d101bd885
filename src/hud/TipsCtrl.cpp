#include "hud/TipsCtrl.h"

#include <utility>

#include "core/GameEvents.h"
#include "core/LangTextCtrl.h"
#include "platform/motion/TweenManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"

void TipsCtrl::Start() {
    EventManager::AddEvent(ShowTipsEvent, this, &TipsCtrl::ShowTips);
    gameObject().SetActive(false);
}

void TipsCtrl::ShowTips(std::string content_) {
    // Killing, not completing: the old tip's shrink must never run.
    if (gameObject().activeSelf() && _tween.IsActive())
        _tween.Kill();
    else
        gameObject().SetActive(true);
    // The tip travels in Chinese; the label draws it in the language drawn.
    LangTextCtrl::Keep(tipsText, std::move(content_));
    transform().SetLocalScale(Vec3(_scaleNum));
    _tween = scene().tweens().Scale(transform(), Vec3(1.f), _showTime);
    _tween.OnComplete([this] { Shrink(); });
}

void TipsCtrl::Shrink() {
    _tween = scene().tweens().Scale(transform(), Vec3(_scaleNum), _hideTime);
    _tween.SetDelay(_waitTime).OnComplete([this] { gameObject().SetActive(false); });
}

bool TipsCtrl::visible() const {
    return gameObject().activeSelf();
}

std::string TipsCtrl::text() const {
    return tipsText ? tipsText->text() : std::string();
}
