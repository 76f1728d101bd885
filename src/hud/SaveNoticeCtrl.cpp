/*
 * Keeps one banner in step with the save's health, checked each frame. A failure shows for as long
 * as it lasts and takes precedence over the timed notice about recovered data.
 */
#include "hud/SaveNoticeCtrl.h"

#include "core/GameTexts.h"
#include "core/PlayerState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"

std::string SaveNoticeCtrl::FailureText(const StoreHealth& health) {
    // Empty text means no failure, and Update() relies on that.
    if (health.ok) return {};
    switch (health.trouble) {
        case StoreTrouble::ReadOnly:
            return "进度未保存：存档文件不可写入，下次存档时重试";
        case StoreTrouble::DiskFull:
            return "进度未保存：存储空间已满，下次存档时重试";
        case StoreTrouble::Locked:
            return "进度未保存：存档被其他程序占用，下次存档时重试";
        case StoreTrouble::Damaged:
            return "进度未保存：存档文件已损坏，原文件保留未动";
        default:
            return "进度未保存：写入存档出错，下次存档时重试";
    }
}

const char* SaveNoticeCtrl::RecoveredText() {
    return "部分存档数据无法读取，已另存备份并尽量恢复";
}

void SaveNoticeCtrl::Update() {
    if (!PlayerState::TakeSaveNotices().empty()) _recoveredLeft = _recoveredShowTime;
    const std::string failure = FailureText(PlayerState::GetStoreHealth());
    if (!failure.empty()) {
        Show(failure);
    } else if (_recoveredLeft > 0.f) {
        // The time runs down only while this notice is on screen, so a failure in between
        // postpones it instead of eating it up.
        _recoveredLeft -= scene().deltaTime();
        Show(RecoveredText());
    } else {
        Show("");
    }
}

void SaveNoticeCtrl::Show(const std::string& text) {
    const std::string drawn = GameTexts::Show(text);  // in the language drawn
    // Called each frame, so label and banner are touched only when something differs.
    if (bannerText && bannerText->text() != drawn) bannerText->SetText(drawn);
    if (banner && banner->activeSelf() != !text.empty()) banner->SetActive(!text.empty());
}
