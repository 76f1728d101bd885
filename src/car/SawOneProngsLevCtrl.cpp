#include "car/SawOneProngsLevCtrl.h"

#include <algorithm>

#include "car/LevelPieces.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/UpgradeKeys.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"

void SawOneProngsLevCtrl::Start() {
    EventManager::AddEvent(UpLevelEvent, this, &SawOneProngsLevCtrl::SawLevelChg);
    EventManager::AddEvent(BuyBuffEvent, this, &SawOneProngsLevCtrl::SawBuffChg);
    EventManager::AddEvent(BuffOverEvent, this, &SawOneProngsLevCtrl::SawBuffChg);
    ShowPowerEffect(PlayerState::GetPowerBuffState());
    ShowLevel();
}

void SawOneProngsLevCtrl::OnEnable() {
    // A set hidden while the boost began or ended (another saw-count level was
    // shown) missed those events: it follows the boost again when it is shown.
    if (started()) ShowPowerEffect(PlayerState::GetPowerBuffState());
}

void SawOneProngsLevCtrl::SawLevelChg(std::string key_) {
    if (key_ == UpgradeKeys::kSawProngs) ShowLevel();
}

void SawOneProngsLevCtrl::SawBuffChg(int type_) {
    // The store's flag is already switched when the event arrives.
    if (type_ == PlayerState::kPowerBuff) ShowPowerEffect(PlayerState::GetPowerBuffState());
}

void SawOneProngsLevCtrl::ShowLevel() {
    const auto n = PieceForLevel(sawMeshList.size(), PlayerState::GetSawProngsLev(), _nowNumLev);
    if (!n) return;
    if (sawMeshHolder) sawMeshHolder->SetMesh(sawMeshList[*n]);
    _nowNumLev = *n;
}

void SawOneProngsLevCtrl::ShowPowerEffect(bool on) {
    if (!showClip) return;
    if (on) {
        showClip->gameObject().SetActive(true);
        showClip->Play();
    } else {
        showClip->Pause();
        showClip->gameObject().SetActive(false);
    }
}
