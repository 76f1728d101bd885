#include "car/SkinCtrl.h"

#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

void SkinCtrl::Start() {
    EventManager::AddEvent(skinSelectEvent, this, &SkinCtrl::ChgSkin);
    ChgSkin(PlayerState::GetNowUseSkinId());
}

void SkinCtrl::ChgSkin(int skinId_) {
    if (skinId_ == _nowUseIndex) return;
    // The shop offers only ids the list holds; an id outside it must not hide the
    // body.
    if (skinId_ < 0 || skinId_ >= static_cast<int>(skinList.size())) {
        log().Write("--skin--: no body for skin " + std::to_string(skinId_));
        return;
    }
    skinList[_nowUseIndex]->SetActive(false);
    skinList[skinId_]->SetActive(true);
    _nowUseIndex = skinId_;
}
