// The popups that offer something: the buff offer, the double-sale offer and
// the reward boxes with their strip of extra-open buttons.
#include <string>

#include "hud/BoxBtnctrl.h"
#include "hud/BoxCellBtnCtrl.h"
#include "hud/BoxCellCtrl.h"
#include "hud/BoxViewCtrl.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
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

// One popup serves all five buffs: the title and the text start empty, the icon starts as the saw,
// and BuyBuffViewCtrl receives the parts along with lists of picture names to choose from.
BuyBuffViewCtrl* MakeBuffOfferView(Scene& scene, GameObject* parent) {
    GameObject* view = ScreenRect(scene, parent, "BuffOffer");
    auto* offer = view->AddComponent<BuyBuffViewCtrl>();
    GameObject* window = ViewWindow(scene, view, kPopup, "", kOfferWindowPos);
    CloseButton(scene, window, kPopup, [offer] { offer->OnClose(); });
    AdBand(scene, view);
    offer->titleImg = Image(scene, window, "TitleImg", {560.f, 110.f},
                            {0.f, kPopup.y * 0.5f - 90.f}, "title_bar", kCoinBtn);
    // A child of the title bar image, so the text moves and hides together with it.
    offer->titleText = Label(scene, &offer->titleImg->gameObject(), "Title", {520.f, 100.f},
                             {0.f, 0.f}, "", kFontBig, kTextLight);
    offer->iconImg =
        Image(scene, window, "Icon", {220.f, 220.f}, {0.f, 130.f}, "buff_saw", kCoinGold);
    offer->showText = Label(scene, window, "Text", {kPopup.x - 80.f, 100.f}, {0.f, -60.f}, "",
                            kFontBig, kTextDark);
    // Buff types count from 1 but the lists from 0: type 1 is at index 0 and type 5 at index 4.
    // Both lists must keep this order, and kBuffIcons needs at least five names.
    for (int type = 1; type <= 5; ++type) {
        offer->titleList.push_back("buff_title_bar_" + std::to_string(type));
        offer->iconList.push_back(kBuffIcons[static_cast<size_t>(type - 1)]);
    }
    // Both buttons are centred 110 units above the window's lower edge.
    const float y = -kPopup.y * 0.5f + 110.f;
    // The caption is left empty because the gem and the number are separate children, side by
    // side. The "5" is fixed text: the click handler passes no price, so changing the label
    // changes nothing but the display.
    UiButton* gems = Button(scene, window, "DiamondBtn", kWideBtn, {-180.f, y}, kCoinBtn, "",
                            [offer] { offer->OnDiamondBtnClick(); });
    Image(scene, &gems->gameObject(), "Gem", {60.f, 60.f}, {-60.f, 0.f}, "diamond", kDiamondBlue);
    Label(scene, &gems->gameObject(), "Text", {120.f, 100.f}, {40.f, 0.f}, "5", kFont, kTextLight);
    VideoMark(scene, Button(scene, window, "AdBtn", kWideBtn, {180.f, y}, kAdBtn, "免费领取",
                            [offer] { offer->OnAdBtnClick(); }));
    return offer;
}

// Unlike the buff offer, everything shown here is fixed, so the controller needs only the close
// button from the parts built below.
DoubleSaleViewCtrl* MakeDoubleSaleView(Scene& scene, GameObject* parent) {
    GameObject* view = ScreenRect(scene, parent, "DoubleSale");
    auto* offer = view->AddComponent<DoubleSaleViewCtrl>();
    GameObject* window = ViewWindow(scene, view, kPopup, "双倍出售", kOfferWindowPos);
    AdBand(scene, view);
    // Kept as a game object so that the controller can reach the button itself, besides being
    // called by it.
    offer->closeBtn =
        &CloseButton(scene, window, kPopup, [offer] { offer->CloseView(); })->gameObject();
    Image(scene, window, "Coins", {220.f, 220.f}, {0.f, 100.f}, "coin", kCoinGold);
    Label(scene, window, "Text", {kPopup.x - 80.f, 100.f}, {0.f, -80.f}, "x2", kFontBig, kTextDark);
    VideoMark(scene, Button(scene, window, "AdBtn", {420.f, 120.f}, {0.f, -kPopup.y * 0.5f + 110.f},
                            kAdBtn, "免费领取", [offer] { offer->AdBtnClick(); }));
    return offer;
}

namespace {

// A box has two faces of the same size: the closed one is a button, the open one shows the coins
// won. BoxCellCtrl holds both, as boxShow and coinShow, and reports to `view` under its `index`.
GameObject* MakeBox(Scene& scene, GameObject* boxes, BoxViewCtrl* view, int index, Vec2 at) {
    GameObject* box = Rect(scene, boxes, "Box" + std::to_string(index), kBoxSize, at);
    auto* cell = box->AddComponent<BoxCellCtrl>();
    cell->index = index;
    cell->boxViewCtrl = view;
    // The button's own colour is fully transparent; what the player sees are the pictures added as
    // its children, while the button supplies the click area.
    UiButton* btn =
        Button(scene, box, "Btn", kBoxSize, {0.f, 0.f}, Vec4(0.f), "", [cell] { cell->OpenBox(); });
    cell->boxShow = &btn->gameObject();
    auto* pulse = btn->gameObject().AddComponent<BoxCellBtnCtrl>();
    // The plain box and the video box lie in exactly the same place and differ only in tint, so
    // the pulse controller can swap one for the other.
    pulse->box =
        &Image(scene, &btn->gameObject(), "Box", kBoxSize, {0.f, 0.f}, "box_closed", kBoxWood)
             ->gameObject();
    pulse->adBox =
        &Image(scene, &btn->gameObject(), "AdBox", kBoxSize, {0.f, 0.f}, "box_closed", kBoxVideo)
             ->gameObject();
    // Centred 30 units in from the box's top right corner on both axes.
    pulse->adImg = &Image(scene, &btn->gameObject(), "AdImg", {70.f, 70.f},
                          kBoxSize * 0.5f - Vec2(30.f), "video", kAdBtn)
                        ->gameObject();
    cell->cellBtnCtrl = pulse;
    GameObject* open = Rect(scene, box, "CoinShow", kBoxSize, {0.f, 0.f});
    Image(scene, open, "Open", {170.f, 170.f}, {0.f, 30.f}, "box_open", kBoxWood);
    Image(scene, open, "Coin", {80.f, 80.f}, {0.f, 60.f}, "coin", kCoinGold);
    cell->getCoinText =
        Label(scene, open, "Text", {kBoxSize.x, 70.f}, {0.f, -70.f}, "", kFont, kTextDark);
    cell->coinShow = open;
    // Only the closed face is visible at first; the open face is complete but inactive.
    open->SetActive(false);
    return box;
}

}  // namespace

// Builds the grid of boxes and, beneath it, a hidden strip of buttons that buy more openings.
// Every box points back to the view's controller, which is why that is added first.
BoxViewCtrl* MakeBoxView(Scene& scene, GameObject* parent) {
    GameObject* view = ScreenRect(scene, parent, "BoxView");
    auto* boxView = view->AddComponent<BoxViewCtrl>();
    GameObject* window = ViewWindow(scene, view, {kBigWindow.x, 1000.f}, "开宝箱");
    CloseButton(scene, window, {kBigWindow.x, 1000.f}, [boxView] { boxView->DoClose(); });
    GameObject* boxes = Rect(scene, window, "Boxes", kBigWindow, {0.f, 0.f});
    // Boxes fill two rows of three from the left: box 4 has column 1, so it stands at x 0 in the
    // second row. A seventh box would get the same place as box 3, so more boxes need another row
    // here. The index of a box equals its position in boxList.
    for (int i = 0; i < kBoxCount; ++i) {
        const int column = i % 3;
        const float x = static_cast<float>(column - 1) * kBoxStepX;
        const float y = i < 3 ? kBoxRowY0 : kBoxRowY1;
        boxView->boxList.push_back(MakeBox(scene, boxes, boxView, i, {x, y}));
    }
    GameObject* strip = Rect(scene, window, "Strip", {kBigWindow.x, 130.f}, {0.f, -340.f});
    auto* stripCtrl = strip->AddComponent<BoxBtnctrl>();
    for (size_t k = 0; k < kBoxAddTimes.size(); ++k) {
        const int times = kBoxAddTimes[k];
        // The offset of 0.5 centres exactly two buttons: k 0 and 1 give -0.5 and 0.5 steps, with a
        // gap of 60 between them. A third would stand at 1.5 steps and leave the strip off centre.
        const float x = (static_cast<float>(k) - 0.5f) * (kWideBtn.x + 60.f);
        UiButton* add = Button(scene, strip, "Add" + std::to_string(times), kWideBtn, {x, 0.f},
                               kAdBtn, " ", {});
        // Replaces the blank caption with a translatable pattern; the number is passed separately,
        // so one pattern serves every button.
        Translate(Caption(add), "+{} 次", {std::to_string(times)});
        VideoMark(scene, add);
        // The count is bound as the handler's argument, so each button passes its own number to
        // DoAddTimes.
        add->Bind([boxView](int n) { boxView->DoAddTimes(n); }, times);
        stripCtrl->btnList.push_back(&add->gameObject().transform());
    }
    boxView->btnView = strip;
    boxView->btnCtrl = stripCtrl;
    // The strip starts hidden with its buttons ready; the controller has it as btnView.
    strip->SetActive(false);
    return boxView;
}
