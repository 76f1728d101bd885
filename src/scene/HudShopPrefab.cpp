// The skin shop: a window of skin rows (a picture of the skin's car, or its icon in the
// skin's body colour where nothing is drawn,
// diamond price, buy / select / video buttons, the in-use mark) and the
// free-diamonds video button.
#include <string>

#include "hud/ShopItemCtrl.h"
#include "hud/ShopViewCtrl.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PortraitStudio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/CarPrefab.h"
#include "scene/CarSceneValues.h"
#include "scene/FarmyardSceneValues.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

namespace {

// The shop's pictures of the skins: each skin's car on a patch of lawn in the studio's
// own stage, far apart, and a shot framing each from the front and a little above.
void MakeSkinPortraits(Scene& scene, ShopViewCtrl* shop) {
    // The studio stands at the scene's root, not under the view, and the cars and lawns go into
    // its own stage, so the game scene gains no extra cars.
    auto* studio = scene.CreateObject("SkinPortraits")->AddComponent<PortraitStudio>();
    Scene& stage = studio->stage();
    const MaterialRef lawn =
        Material::Make(farmyard_scene::kGroundColor, Shading::Lit, Pattern::Stripes);
    for (int i = 0; i < car_scene::kSkinCount; ++i) {
        // One car every 40 units along x, so skin 2 stands at x = 80. The lawn is scaled by the
        // same constant, so a change of spacing moves the cars and sizes their ground together.
        const Vec3 at{kPortraitSpacing * static_cast<float>(i), 0.f, 0.f};
        GameObject* ground = stage.CreateObject("Lawn" + std::to_string(i));
        // A hair below the car's base, so that surfaces at height 0 do not coincide with the lawn
        // and flicker.
        ground->transform().SetPosition(at - Vec3(0.f, 0.01f, 0.f));
        ground->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Plane), lawn)
            ->SetMeshPlacement(Vec3(0.f), {kPortraitSpacing, 1.f, kPortraitSpacing});
        MakeCarLook(stage, nullptr, i)->transform().SetPosition(at);
        CameraPose pose;
        pose.position = at + kPortraitEye;
        // LookRotation takes a direction, not a point. The car's place cancels out: aim minus eye
        // is (2.25, -1.85, -2.75) for each skin, so the pictures share one angle.
        pose.rotation = math::LookRotation(at + kPortraitAim - pose.position);
        pose.fieldOfView = kPortraitFieldOfView;
        const std::string name = "skin" + std::to_string(i);
        studio->AddShot(name, pose);
        // The list holds only shot names, in skin order, so entry i has to name the shot of skin
        // i, like the other lists MakeShopView fills.
        shop->portraitList.push_back(name);
    }
}

}  // namespace

// MakeShopView indexes the prices by skin number without a bounds check, so a skin added without a
// price has to fail here, at compile time.
static_assert(kSkinPrices.size() == static_cast<size_t>(car_scene::kSkinCount),
              "one diamond price per car skin");

// Builds the next row: the skin number is the count of children already in `content`, so that
// object must hold nothing but rows, added in skin order. Row 3 lands at y = 470 - 3 * 198 = -124.
GameObject* MakeShopRow(Scene& scene, GameObject* content) {
    // Read before the row is created, because the new row becomes a child of `content` and would
    // raise the count by one.
    const size_t i = content->children().size();
    const float y = kShopFirstRowY + kShopRowStepY * static_cast<float>(i);
    GameObject* row = &Image(scene, content, "Skin" + std::to_string(i), kShopRowSize, {0.f, y},
                             "panel", Vec4(1.f, 1.f, 1.f, 0.7f))
                           ->gameObject();
    auto* ctrl = row->AddComponent<ShopItemCtrl>();
    const float left = -kShopRowSize.x * 0.5f;
    ctrl->iconImg =
        Image(scene, row, "Icon", Vec2(kShopIconSize), {left + 120.f, 0.f}, "circle", Vec4(1.f));
    ctrl->nameText =
        Label(scene, row, "Name", {400.f, 70.f}, {left + 425.f, 55.f}, "", kFont, kTextDark);
    GameObject* cost = Rect(scene, row, "Cost", {220.f, 80.f}, {left + 340.f, -35.f});
    Image(scene, cost, "Gem", {60.f, 60.f}, {-70.f, 0.f}, "diamond", kDiamondBlue);
    ctrl->costText = Label(scene, cost, "Text", {150.f, 80.f}, {40.f, 0.f}, "", kFont, kTextDark);
    // Right-hand button column: x = 450 - 100 - 30 = 320. With centres at 46 and -46 and a height
    // of 84, the two buttons leave 8 units between them and stay inside the row's 185.
    const Vec2 top{kShopRowSize.x * 0.5f - kShopBtn.x * 0.5f - 30.f, kShopBtnY};
    const Vec2 bottom{top.x, -kShopBtnY};
    ctrl->buyBtn = &Button(scene, row, "BuyBtn", kShopBtn, top, kCoinBtn, "购买", [ctrl] {
                        ctrl->BuyBtnClick();
                    })->gameObject();
    UiButton* ad = Button(scene, row, "AdBtn", kShopBtn, bottom, kAdBtn, "免费",
                          [ctrl] { ctrl->AdBtnClick(); });
    VideoMark(scene, ad);
    ctrl->adBtn = &ad->gameObject();
    // Skin 0 is free and owned from the start: no video to get it.
    if (i == 0) ctrl->adBtn->SetActive(false);
    // Shares its place with BuyBtn and InSelectText. None of the three is hidden here, so which
    // one shows is left to the controller.
    ctrl->selectBtn = &Button(scene, row, "SelectBtn", kShopBtn, top, kPlainBtn, "选择", [ctrl] {
                           ctrl->SelectBtnClick();
                       })->gameObject();
    // 20 units larger than the icon and on the same centre, which leaves a 10-unit rim around it.
    ctrl->selectImg = &Image(scene, row, "SelectImg", Vec2(kShopIconSize + 20.f),
                             {left + 120.f, 0.f}, "ring", kCoinBtn)
                           ->gameObject();
    ctrl->inSelectText =
        &Label(scene, row, "InSelectText", kShopBtn, top, "使用中", kFont, kCoinBtn)->gameObject();
    return row;
}

ShopViewCtrl* MakeShopView(Scene& scene, GameObject* parent) {
    GameObject* view = ScreenRect(scene, parent, "ShopView");
    auto* shop = view->AddComponent<ShopViewCtrl>();
    GameObject* window = ViewWindow(scene, view, kBigWindow, "皮肤商店");
    CloseButton(scene, window, kBigWindow, [shop] { shop->CloseView(); });
    AdBand(scene, view);
    shop->contentView = Rect(scene, window, "Content", kBigWindow, {0.f, 0.f});
    // Rows are not built here; the shop gets a factory to call. It holds the scene by reference,
    // so the scene must outlive the shop.
    shop->itemPre = [&scene](GameObject* content) { return MakeShopRow(scene, content); };
    // Parallel lists: index i means the same skin in each of them and in portraitList, so a new
    // list must be filled in the same order.
    for (int i = 0; i < car_scene::kSkinCount; ++i) {
        shop->iconList.push_back("harvester");  // in the skin's body colour
        shop->priceList.push_back(kSkinPrices[static_cast<size_t>(i)]);
        shop->iconColorList.push_back(car_scene::kSkinBodyColors[static_cast<size_t>(i)]);
        shop->nameList.push_back(car_scene::kSkinNames[static_cast<size_t>(i)]);
    }
    MakeSkinPortraits(scene, shop);
    UiButton* adDiamond =
        Button(scene, window, "AdDiamondBtn", kAdDiamondBtnSize, {0.f, kAdDiamondBtnY}, kAdBtn, " ",
               [shop] { shop->DoAdAddDiamond(); });
    // The number comes from ShopViewCtrl::kAdDiamonds, so the translated text keeps a placeholder
    // and needs no edit when the amount changes.
    Translate(Caption(adDiamond), "免费钻石 +{}", {std::to_string(ShopViewCtrl::kAdDiamonds)});
    VideoMark(scene, adDiamond);
    return shop;
}
