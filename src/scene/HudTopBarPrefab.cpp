// The always-on part of the HUD: coin and diamond counters, the map's progress
// bar with its three stars, the car's load bar, the buff items and the tip.
#include <algorithm>
#include <string>

#include "hud/BuffBtnCtrl.h"
#include "hud/BuffShowItemCtrl.h"
#include "hud/CoinCtrl.h"
#include "hud/DiamondCtrl.h"
#include "hud/SaveNoticeCtrl.h"
#include "hud/TipsCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

namespace {

// A dark pill with an icon at its left and the number beside it.
UiLabel* Counter(Scene& scene, GameObject* parent, const char* name, Vec2 pos, const char* icon,
                 const Vec4& iconColor) {
    // Returns the label rather than the pill; callers reach the pill as the label's parent, so the
    // label must stay its direct child.
    GameObject* root =
        &Image(scene, parent, name, kCounterSize, pos, "bar", kBarBack)->gameObject();
    const float iconSize = kCounterSize.y - 10.f;
    Image(scene, root, "Icon", {iconSize, iconSize},
          {-kCounterSize.x * 0.5f + iconSize * 0.5f, 0.f}, icon, iconColor);
    // The icon takes 80 of the 300 units, so the text is 200 wide and centred at x = 40. It spans
    // -60 to 140, 10 clear of the icon and of the pill's end.
    return Label(scene, root, "Text", {kCounterSize.x - iconSize - 20.f, kCounterSize.y},
                 {iconSize * 0.5f, 0.f}, "0", kFont, kTextLight);
}

}  // namespace

// Fills the counter, progress and load fields of `out`. MakeHud calls it before the debug view and
// the rewards layer, which are handed those fields.
void MakeHudTopBar(Scene& scene, GameObject* parent, HudObjects& out) {
    GameObject* bar = ScreenRect(scene, parent, "TopBar");
    UiLabel* coinText = Counter(scene, bar, "Coin", kCoinPos, "coin", kCoinGold);
    // The controller goes on the pill, so the icon, the text and the controller move as one object
    // when the pill is pinned.
    out.coin = coinText->gameObject().parent()->AddComponent<CoinCtrl>();
    out.coin->coinText = coinText;
    UiLabel* gemText = Counter(scene, bar, "Diamond", kDiamondPos, "diamond", kDiamondBlue);
    out.diamond = gemText->gameObject().parent()->AddComponent<DiamondCtrl>();
    out.diamond->diamondText = gemText;
    // The counters hold the top-left corner; the bars the top's middle.
    Pin(coinText->gameObject().parent(), kTopLeft);
    Pin(gemText->gameObject().parent(), kTopLeft);

    // FilledBar returns the moving fill; its parent is the whole bar. Pinning and the star marks
    // use the parent, so they do not depend on how full the bar is.
    out.progressFill =
        FilledBar(scene, bar, "Progress", kProgressSize, kProgressPos, kProgressGreen, 8.f, 0.f);
    GameObject* progress = out.progressFill->gameObject().parent();
    Pin(progress, kTopCentre);
    // With a 720-wide bar the stars stand at x = -144, 72 and 325; the last would be at 360
    // without the limit.
    for (size_t i = 0; i < kStarAt.size(); ++i) {
        // At its share of the bar, but never past the bar's end: the third star
        // (at the full bar) sits inside the end instead of hanging off it.
        const float x =
            std::min((kStarAt[i] - 0.5f) * kProgressSize.x, (kProgressSize.x - kStarSize) * 0.5f);
        // The dark star stays in place as an empty mark, and the bright one made after it covers
        // it once shown.
        Image(scene, progress, "StarBack" + std::to_string(i), Vec2(kStarSize), {x, 0.f}, "star",
              kBarBack);
        GameObject* star = &Image(scene, progress, "Star" + std::to_string(i), Vec2(kStarSize),
                                  {x, 0.f}, "star", kStarOn)
                                ->gameObject();
        star->SetActive(false);
        // Appended in order of kStarAt, so the index is the star's rank. The list is not cleared
        // first, so `out` must come in with it empty.
        out.progressStars.push_back(star);
    }
    out.loadFill = FilledBar(scene, bar, "Load", kLoadSize, kLoadPos, kLoadOrange, 8.f, 0.f);
    // Made after the fill and under the same parent, so the count is drawn over the fill.
    out.loadText = Label(scene, out.loadFill->gameObject().parent(), "Text", kLoadSize, {0.f, 0.f},
                         "0", kFontTiny, kTextLight);
    Pin(out.loadFill->gameObject().parent(), kTopCentre);
}

TipsCtrl* MakeHudTips(Scene& scene, GameObject* parent) {
    GameObject* popup =
        &Image(scene, parent, "Tips", kTipSize, kTipPos, "popup", Vec4(0.f, 0.f, 0.f, 0.75f))
             ->gameObject();
    Pin(popup, kOverBannerCentre);  // keeps its distance above the banner's band
    auto* tips = popup->AddComponent<TipsCtrl>();
    tips->tipsText = Label(scene, popup, "Text", kTipSize, {0.f, 0.f}, "", kFont, kTextLight);
    return tips;
}

// The controller sits on the holder and only the banner inside is hidden, so its own object stays
// active while there is nothing to show.
SaveNoticeCtrl* MakeHudSaveNotice(Scene& scene, GameObject* parent) {
    // Spans y 551 to 661, 12 below the load bar's edge at 673. Its left edge at -370 is 15 clear
    // of the buff column's right edge at -385, so a larger notice would need both checked.
    GameObject* holder = Rect(scene, parent, "SaveNotice", kSaveNoticeSize, kSaveNoticePos);
    Pin(holder, kTopCentre);
    auto* notice = holder->AddComponent<SaveNoticeCtrl>();
    GameObject* banner =
        &Image(scene, holder, "Banner", kSaveNoticeSize, {0.f, 0.f}, "popup", kSaveNoticeRed)
             ->gameObject();
    notice->banner = banner;
    notice->bannerText =
        Label(scene, banner, "Text", kSaveNoticeSize, {0.f, 0.f}, "", kFontSmall, kTextLight);
    // Hidden with an empty text until the controller has something to report.
    banner->SetActive(false);
    return notice;
}

// Buff types count from 1 while the icons, colours and buffItems count from 0, hence the type - 1
// throughout. A sixth type needs all three arrays grown along with the loop.
void MakeHudBuffs(Scene& scene, GameObject* parent, HudObjects& out) {
    GameObject* group = ScreenRect(scene, parent, "Buffs");
    out.buffGroup = group->AddComponent<BuffBtnCtrl>();
    for (int type = 1; type <= 5; ++type) {
        // Steps of 190 for items 170 high leave 20 between them; type 5 ends up at y = 560 - 4 *
        // 190 = -200.
        const Vec2 at = kBuffFirstPos + Vec2(0.f, kBuffStepY * static_cast<float>(type - 1));
        GameObject* item = Rect(scene, group, "Buff" + std::to_string(type), kBuffItemSize, at);
        Pin(item, kTopLeft);  // a column at the left edge, under the bars
        const size_t k = static_cast<size_t>(type - 1);
        // The icon's centre is at y = 30, so it fills the item from its top edge at 85 down to
        // -25, 4 above the button's top at -29.
        Image(scene, item, "Icon", Vec2(kBuffIconSize), {0.f, kBuffItemSize.y * 0.5f - 55.f},
              kBuffIcons[k], kBuffColors[k]);
        auto* ctrl = item->AddComponent<BuffShowItemCtrl>();
        ctrl->type = type;
        UiButton* ad = Button(scene, item, "AdBtn", {kBuffItemSize.x, 56.f},
                              {0.f, -kBuffItemSize.y * 0.5f + 28.f}, kAdBtn, "免费",
                              [ctrl] { ctrl->OnAdBtnClick(); });
        // Finds the caption by its object name, so this depends on Button naming that child
        // "Text".
        ad->gameObject().Find("Text")->GetComponent<UiLabel>()->SetFontSize(kFontSmall);
        VideoMark(scene, ad);
        ctrl->adBtn = &ad->gameObject();
        // Takes exactly the button's rectangle, so the two are meant to alternate; it starts
        // hidden and the video button shows first.
        GameObject* count = &Image(scene, item, "CountDown", {kBuffItemSize.x, 56.f},
                                   {0.f, -kBuffItemSize.y * 0.5f + 28.f}, "bar", kBarBack)
                                 ->gameObject();
        // A child of the countdown's bar, so hiding the bar hides the number too.
        ctrl->countDownText = Label(scene, count, "Text", {kBuffItemSize.x, 56.f}, {0.f, 0.f}, "",
                                    kFontSmall, kTextLight);
        ctrl->countDownObj = count;
        count->SetActive(false);
        out.buffItems[static_cast<size_t>(type - 1)] = ctrl;
    }
}
