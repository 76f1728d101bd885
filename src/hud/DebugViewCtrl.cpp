#include "hud/DebugViewCtrl.h"

#include <cstdio>

#include "car/MoveCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLabel.h"

void DebugViewCtrl::Start() {
    EventManager::AddEvent(DebugShowEvent, this, &DebugViewCtrl::DoOpen);
    if (moveCtrl) nowRotateNum = moveCtrl->GetRotateTime();
    ShowNum();
    if (hideAtStart) gameObject().SetActive(false);
}

void DebugViewCtrl::Update() {
    if (!showText) return;
    const float speed = moveCtrl ? moveCtrl->GetNowSpeed() : 0.f;
    showText->SetText(FormatNumber(speed) + "(" + std::to_string(PlayerState::GetNowPower()) + ")");
    if (renderText && renderStats) {
        // A tenth of a millisecond is all a reader can follow while it changes every frame.
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.1f ms", static_cast<double>(renderStats->frameMs));
        renderText->SetText(std::to_string(renderStats->drawCalls) + " draws  " + ms);
    }
}

void DebugViewCtrl::DoOpen() {
    gameObject().SetActive(true);
}

void DebugViewCtrl::DoClose() {
    gameObject().SetActive(false);
}

void DebugViewCtrl::ChgTime(float chg_) {
    nowRotateNum += chg_;
    if (moveCtrl) moveCtrl->ChgRotateTime(nowRotateNum);
    ShowNum();
}

void DebugViewCtrl::GoNextLevel() {
    // Past the last map there is nothing to build: the loading screen would wait forever.
    if (PlayerState::nowStayLevel >= PlayerState::mapLevMax) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("已是最后一关"));
        return;
    }
    // The trip goes through the loading screen, as from the map view, and the
    // panel gets out of the way of the new map.
    EventManager::DispatchEvent(LoadingStartEvent);
    EventManager::DispatchEvent(MapChgEvent, PlayerState::nowStayLevel + 1);
    DoClose();
}

void DebugViewCtrl::ShowNum() {
    if (numText) numText->SetText(FormatNumber(nowRotateNum));
}

std::string DebugViewCtrl::FormatNumber(float value) {
    // Seven significant digits, as a float prints: 0.15 + 0.05 + 0.05 reads 0.25.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

bool DebugViewCtrl::shown() const {
    return gameObject().activeSelf();
}
