/*
 * Offers one buff for diamonds or a video and grants it. Opening stores the type and fills in its
 * art and texts; both ways of paying meet in GetBuff, which sets the flag, announces the purchase
 * and closes the popup. Closing also moves on to the box reward view.
 */
#include "hud/BuyBuffViewCtrl.h"

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/LangTextCtrl.h"
#include "core/PlayerState.h"
#include "hud/BuffTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace {

void ShowSprite(UiImage* image, const std::vector<std::string>& list, int type_) {
    const auto i = static_cast<size_t>(type_ - 1);
    // A type without a sprite in the list leaves the image as it was.
    if (image && type_ >= 1 && i < list.size()) image->SetSprite(list[i]);
}

}  // namespace

void BuyBuffViewCtrl::Start() {
    EventManager::AddEvent(ShowBuffViewEvent, this, &BuyBuffViewCtrl::OpenBuffView);
    EventManager::AddEvent(CloseBuffViewEvent, this, &BuyBuffViewCtrl::OnClose);
    gameObject().SetActive(false);
}

void BuyBuffViewCtrl::OpenBuffView(int type_) {
    _type = type_;
    ShowSprite(titleImg, titleList, type_);
    ShowSprite(iconImg, iconList, type_);
    LangTextCtrl::Keep(titleText, BuffTexts::TitleText(type_));
    LangTextCtrl::Keep(showText, BuffTexts::OfferText(type_));
    gameObject().SetActive(true);
    AdCtrl::viewShowNativeInsert(&gameObject(), true);
}

void BuyBuffViewCtrl::OnDiamondBtnClick() {
    // Exactly 5 diamonds are enough.
    if (PlayerState::GetDiamond() < _buyCost) {
        EventManager::DispatchEvent(ShowTipsEvent, std::string("钻石不足"));
        return;
    }
    // A negative change spends; the balance itself is not touched here but by the listener of this
    // event.
    EventManager::DispatchEvent(DiamondChgEvent, -_buyCost);
    GetBuff(_type);
}

void BuyBuffViewCtrl::OnAdBtnClick() {
    // The buff on offer when the video was taken, whatever the popup shows when it ends.
    AdCtrl::showVideoAd([this, type_ = _type] { GetBuff(type_); });
}

void BuyBuffViewCtrl::GetBuff(int type_) {
    // Set ahead of the event, since the HUD item drops a countdown whose flag is off.
    PlayerState::SetBuffInfo(type_, true);
    EventManager::DispatchEvent(BuyBuffEvent, type_);
    OnClose();
}

void BuyBuffViewCtrl::OnClose() {
    // Makes a second close do nothing: a video ending after the popup was closed still grants its
    // buff, but does not dispatch CloseBuffEvent or ask for the box view again.
    if (!gameObject().activeSelf()) return;
    EventManager::DispatchEvent(CloseBuffEvent, 0);
    AdCtrl::hideNativeBigAd();  // never left over the view that comes next (the boxes)
    AdCtrl::showBoxRewardView();
    gameObject().SetActive(false);
}

bool BuyBuffViewCtrl::shown() const {
    return gameObject().activeSelf();
}
