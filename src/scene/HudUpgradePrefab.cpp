// The upgrade panel: three tab pages (saws, car, trolley) of upgrade rows,
// each with its title, level bar, coin button and video button.
#include <string>
#include <vector>

#include "core/UpgradeKeys.h"
#include "hud/BaseLevelCtrl.h"
#include "hud/MenuBtnCtrl.h"
#include "hud/SawNumLevCtrl.h"
#include "hud/SawProngsLevCtrl.h"
#include "hud/SawSpeedLevCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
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

// One tab and the page it opens: the page object's name, the tab's caption and the upgrade keys,
// one per row in the order they are laid out.
struct Page {
    const char* name;
    const char* tab;
    std::vector<const char*> keys;
};

// Built on the first call and kept, so the returned reference stays valid. The order here decides
// the tab index passed to BtnClick and the order in which rows reach the panel.
const std::vector<Page>& Pages() {
    static const std::vector<Page> pages{
        {"Saw", "齿轮", {UpgradeKeys::kSawNum, UpgradeKeys::kSawSpeed, UpgradeKeys::kSawProngs}},
        {"Car", "汽车", {UpgradeKeys::kCarSpeed, UpgradeKeys::kCarCap}},
        {"Trolley", "小火车", {UpgradeKeys::kTrolleySpeed, UpgradeKeys::kTrolleyCap}},
    };
    return pages;
}

// The saw keys have controllers of their own; the car and trolley keys fall through to the plain
// BaseLevelCtrl. All come back as the base type, so MakeRow fills the same fields whichever was
// added.
BaseLevelCtrl* AddRowCtrl(GameObject* row, const std::string& key) {
    if (key == UpgradeKeys::kSawNum) return row->AddComponent<SawNumLevCtrl>();
    if (key == UpgradeKeys::kSawProngs) return row->AddComponent<SawProngsLevCtrl>();
    if (key == UpgradeKeys::kSawSpeed) return row->AddComponent<SawSpeedLevCtrl>();
    return row->AddComponent<BaseLevelCtrl>();
}

// Builds one row and hands its parts to the controller, which the button callbacks then call.
// Across the row run a margin of 30, the text column, a gap of 30, the button and a margin of 30;
// that is the 90 taken off in textW.
BaseLevelCtrl* MakeRow(Scene& scene, GameObject* page, const std::string& key, float y) {
    GameObject* row =
        &Image(scene, page, key, kRowSize, {0.f, y}, "panel", Vec4(1.f, 1.f, 1.f, 0.7f))
             ->gameObject();
    BaseLevelCtrl* ctrl = AddRowCtrl(row, key);
    ctrl->keyId = key;
    const float left = -kRowSize.x * 0.5f + 30.f;
    const float textW = kRowSize.x - kWideBtn.x - 90.f;
    // The upgrade's icon before its level bar, under the full-width title.
    Image(scene, row, "Icon", Vec2(kRowIconSize), {left + kRowIconSize * 0.5f, -40.f}, "up_" + key,
          kRowIconColor);
    // The bar takes what the icon and a gap of 10 leave of the text column, so it ends level with
    // the title. With a column of 510 and an icon of 70 it is 430 wide.
    const float barW = textW - kRowIconSize - 10.f;
    const float barX = left + kRowIconSize + 10.f + barW * 0.5f;
    ctrl->titleText = Label(scene, row, "Title", {textW, 70.f}, {left + textW * 0.5f, 50.f}, key,
                            kFont, kTextDark);
    ctrl->titleText->SetAlignment(TextAlign::Left);
    ctrl->proImg =
        FilledBar(scene, row, "Level", {barW, 36.f}, {barX, -40.f}, kProgressGreen, 8.f, 1.f);
    // proImg is the fill, so its parent is the dark bar; the level text is centred on that bar as
    // a sibling of the fill.
    ctrl->levText = Label(scene, ctrl->proImg->gameObject().parent(), "LevText", {barW, 36.f},
                          {0.f, 0.f}, "", kFontTiny, kTextLight);
    // Both buttons share this place, so only one should be active at a time; the video button
    // starts hidden.
    const Vec2 btnAt{kRowSize.x * 0.5f - kWideBtn.x * 0.5f - 30.f, 0.f};
    // The empty caption keeps Button from making a "Text" child. The label is added below instead,
    // shifted right so that its box starts at x = -65, just where the coin ends.
    UiButton* buy = Button(scene, row, "BuyBtn", kWideBtn, btnAt, kCoinBtn, "",
                           [ctrl] { ctrl->BuyBtnClick(); });
    Image(scene, &buy->gameObject(), "Coin", {60.f, 60.f}, {-95.f, 0.f}, "coin", kCoinGold);
    ctrl->btnText = Label(scene, &buy->gameObject(), "Text", {200.f, 100.f}, {35.f, 0.f}, "", kFont,
                          kTextLight);
    ctrl->coinBtn = &buy->gameObject();
    UiButton* ad = Button(scene, row, "AdBtn", kWideBtn, btnAt, kAdBtn, "免费升级",
                          [ctrl] { ctrl->AdBtnClick(); });
    VideoMark(scene, ad);
    ctrl->adBtn = &ad->gameObject();
    ctrl->adBtn->SetActive(false);
    // The next price, greyed, above the video button while the coins fall short.
    ctrl->needObj = Rect(scene, row, "NeedPrice", {kWideBtn.x, 50.f}, btnAt + Vec2(0.f, 82.f));
    Image(scene, ctrl->needObj, "Coin", {40.f, 40.f}, {-60.f, 0.f}, "coin", kLocked);
    ctrl->needText =
        Label(scene, ctrl->needObj, "Text", {160.f, 50.f}, {30.f, 0.f}, "", kFontSmall, kLocked);
    ctrl->needObj->SetActive(false);
    return ctrl;
}

}  // namespace

// Builds the window, then a tab and a page of rows for each entry of Pages(). Each row goes to the
// panel and, when `out` is given, to out->rows in the same order; `out` may be null.
UpSkillLevelCtrl* MakeUpgradeView(Scene& scene, GameObject* parent, HudObjects* out) {
    GameObject* view = ScreenRect(scene, parent, "UpgradeView");
    auto* panel = view->AddComponent<UpSkillLevelCtrl>();
    GameObject* window = ViewWindow(scene, view, kBigWindow, "升级");
    CloseButton(scene, window, kBigWindow, [panel] { panel->CloseView(); });
    AdBand(scene, view);

    GameObject* tabsRoot = Rect(scene, window, "Tabs", {kBigWindow.x, kTabSize.y}, {0.f, kTabY});
    auto* tabs = tabsRoot->AddComponent<MenuBtnCtrl>();
    tabs->defaultSkin = "flat";  // a plain square: the rounded one is the selected tab
    tabs->selectSkin = "tab";
    GameObject* rows = Rect(scene, window, "Rows", kBigWindow, {0.f, 0.f});
    const auto& pages = Pages();
    for (size_t p = 0; p < pages.size(); ++p) {
        // The 1 is the index of the middle of three pages, which centres the tabs: a tab width of
        // 200 gives x = -220, 0 and 220. Another number of pages needs another middle.
        const float x = (static_cast<float>(p) - 1.f) * (kTabSize.x + 20.f);
        UiButton* tab = Button(scene, tabsRoot, "Tab" + std::to_string(p), kTabSize, {x, 0.f},
                               kTabOff, pages[p].tab, {});
        // The tab is made with an empty operation because its handler needs the page index, which
        // is bound here.
        tab->Bind([tabs](int i) { tabs->BtnClick(i); }, static_cast<int>(p));
        // The first tab starts with the selected skin to match the only page left active below.
        // The skins are read here, so they must be set before the loop.
        tab->gameObject().GetComponent<UiImage>()->SetSprite(p == 0 ? tabs->selectSkin
                                                                    : tabs->defaultSkin);
        // btnList and viewList grow together, so the same index means a tab and its page.
        tabs->btnList.push_back(&tab->gameObject());
        GameObject* page = Rect(scene, rows, pages[p].name, kBigWindow, {0.f, 0.f});
        tabs->viewList.push_back(page);
        // Pages lie on top of each other, so each starts again from the first row's height.
        float y = kFirstRowY;
        for (const char* key : pages[p].keys) {
            BaseLevelCtrl* row = MakeRow(scene, page, key, y);
            panel->upLevelInfo.push_back(row);
            if (out) out->rows.push_back(row);
            y += kRowStepY;
        }
        page->SetActive(p == 0);
    }
    if (out) out->tabs = tabs;
    return panel;
}
