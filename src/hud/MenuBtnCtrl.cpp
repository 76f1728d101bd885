/*
 * Switches tabs by resetting the old one before marking the new, with _nowSelect as the only
 * record. Start() just disables the first button, so the scene must be built with the first page
 * and its selected sprite already showing.
 */
#include "hud/MenuBtnCtrl.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

void MenuBtnCtrl::Start() {
    _nowSelect = 0;
    if (btnList.empty()) return;
    if (auto* button = btnList[0]->GetComponentInChildren<UiButton>(true))
        button->SetInteractable(false);
}

void MenuBtnCtrl::BtnClick(int btnIndex_) {
    if (btnIndex_ == _nowSelect) return;
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (btnIndex_ < 0 || static_cast<size_t>(btnIndex_) >= btnList.size()) return;
    SetTab(_nowSelect, false);
    SetTab(btnIndex_, true);
    _nowSelect = btnIndex_;
}

void MenuBtnCtrl::SetTab(int index, bool selected) {
    const auto i = static_cast<size_t>(index);
    if (i < btnList.size()) {
        if (auto* button = btnList[i]->GetComponentInChildren<UiButton>(true))
            button->SetInteractable(!selected);
        if (auto* image = btnList[i]->GetComponentInChildren<UiImage>(true))
            image->SetSprite(selected ? selectSkin : defaultSkin);
    }
    // Checked apart from btnList, so a tab without a page still switches.
    if (i < viewList.size()) viewList[i]->SetActive(selected);
}
