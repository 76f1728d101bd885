// The loading screen and the map selection view with its map entries.
#include <string>

#include "core/PlayerState.h"
#include "level/LoadingViewCtrl.h"
#include "level/MapItemCtrl.h"
#include "level/MapViewCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "scene/AgreementButtonPrefab.h"
#include "scene/CarSceneValues.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

namespace {

// The loading screen's picture, drawn from the UI's shapes and icons: the harvester at work
// on a field under the sun, bales beside it.
void MakeLoadingPicture(Scene& scene, GameObject* view) {
    // The frame is 20 units larger than the picture each way, which leaves a 10 unit border on
    // every side. All other pieces are its children, placed from its centre and created from the
    // back of the scene to the front.
    GameObject* frame = &Image(scene, view, "Picture", kLoadingPictureSize + Vec2(20.f),
                               kLoadingPicturePos, "panel", kWindowEdge)
                             ->gameObject();
    Image(scene, frame, "Sky", kLoadingPictureSize, {0.f, 0.f}, "panel", kLoadingSky);
    Image(scene, frame, "Sun", {150.f, 150.f}, {250.f, 150.f}, "circle", kCoinGold);
    const float w = kLoadingPictureSize.x, h = kLoadingPictureSize.y;
    // At 0.45 of the height and centred 0.275 below the middle, the field runs from -0.5h, the
    // picture's bottom edge, up to -0.05h, just under the middle.
    Image(scene, frame, "Field", {w, h * 0.45f}, {0.f, -h * 0.275f}, "panel", kLoadingField);
    // Three stripes, each 55 units below the last, starting 0.16h under the middle. They are 80
    // units narrower than the field, so 40 units stay free at each end.
    for (int i = 0; i < 3; ++i)
        Image(scene, frame, "Row" + std::to_string(i), {w - 80.f, 14.f},
              {0.f, -h * 0.16f - 55.f * static_cast<float>(i)}, "flat", kLoadingRows);
    Image(scene, frame, "Car", {300.f, 300.f}, {-130.f, -h * 0.12f}, "harvester",
          car_scene::kSkinBodyColors[0]);
    Image(scene, frame, "Bales", {170.f, 170.f}, {230.f, -h * 0.2f}, "buff_load", kCoinGold);
}

}  // namespace

// The background image is itself the view's root, so the controller, the title, the picture and
// the bar all hang on it. `levelCtrl` is only passed on to the controller here.
LoadingViewCtrl* MakeLoadingView(Scene& scene, GameObject* parent, LevelMapCtrl* levelCtrl) {
    GameObject* view = &ScreenImage(scene, parent, "Loading", "flat", kLoadingBack)->gameObject();
    auto* loading = view->AddComponent<LoadingViewCtrl>();
    loading->levelCtrl = levelCtrl;
    Label(scene, view, "Title", {900.f, 160.f}, {0.f, 520.f}, "Hayfield", 120.f, kTextLight);
    MakeLoadingPicture(scene, view);
    loading->proImg =
        FilledBar(scene, view, "Bar", {760.f, 60.f}, {0.f, -400.f}, kCoinGold, 12.f, 0.f);
    Label(scene, view, "Text", {760.f, 80.f}, {0.f, -490.f}, "Loading...", kFont, kTextLight);
    Pin(&MakeAgreementButton(scene, view, kLoadingAgreementPos)->gameObject(), kTopRight);
    return loading;
}

// Builds one entry of the map path with all its possible looks at once: both path pieces, the open
// and the locked badge, the go button and the "here" mark. MapItemCtrl gets a reference to each of
// them, and nothing is hidden here.
GameObject* MakeMapItem(Scene& scene, GameObject* content) {
    // The view makes map 30 first and map 1 last.
    const int lev = PlayerState::mapLevMax - static_cast<int>(content->children().size());
    // The number has to be taken before this call, since the new entry becomes a child of
    // `content` too. With 30 maps, the first entry finds 0 children and becomes Map30, and the
    // last finds 29 and becomes Map1. Any other child put into `content` would shift the numbers.
    GameObject* item = Rect(scene, content, "Map" + std::to_string(lev), kMapItemSize, {0, 0});
    auto* ctrl = item->AddComponent<MapItemCtrl>();
    // Path pieces lead down to the entry below, which sits in the other column.
    ctrl->leftPathImg =
        &Image(scene, item, "LeftPath", {200.f, 40.f}, {150.f, -170.f}, "flat", kPath)
             ->gameObject();
    // Despite its name this piece hangs on the right half of the entry: turned by -60 degrees
    // about x 150, it slopes down to the right, towards a lower entry in the right column. The
    // other piece mirrors it.
    ctrl->leftPathImg->transform().SetLocalEulerAngles({0.f, 0.f, -60.f});
    ctrl->rightPathImg =
        &Image(scene, item, "RightPath", {200.f, 40.f}, {-150.f, -170.f}, "flat", kPath)
             ->gameObject();
    ctrl->rightPathImg->transform().SetLocalEulerAngles({0.f, 0.f, 60.f});
    // The badge and the lock have the same size and place, so the lock covers the badge exactly
    // when both are shown.
    ctrl->LevObj =
        &Image(scene, item, "Badge", {180.f, 180.f}, {0.f, 20.f}, "circle", kProgressGreen)
             ->gameObject();
    ctrl->lockObj =
        &Image(scene, item, "Lock", {180.f, 180.f}, {0.f, 20.f}, "circle", kLocked)->gameObject();
    // Small, under the map's number, which stays readable on the locked badge.
    Image(scene, ctrl->lockObj, "Icon", {46.f, 46.f}, {0.f, -62.f}, "lock", kTextLight);
    ctrl->levText =
        Label(scene, item, "Text", {180.f, 100.f}, {0.f, 20.f}, "", kFontBig, kTextLight);
    // The stars stand at x -60, 0 and 60; at 56 units wide they leave gaps of 4. Their order in
    // starList is left to right.
    for (int i = 0; i < 3; ++i)
        ctrl->starList.push_back(&Image(scene, item, "Star" + std::to_string(i), {56.f, 56.f},
                                        {-60.f + 60.f * static_cast<float>(i), 125.f}, "star",
                                        kStarOn)
                                      ->gameObject());
    // The button and the "here" mark below share one rectangle, so an entry has room for only one
    // of them at a time.
    ctrl->goBtn =
        &Button(scene, item, "GoBtn", {200.f, 80.f}, {0.f, -110.f}, kCoinBtn, "出发", [ctrl] {
             ctrl->GoBtnClick();
         })->gameObject();
    ctrl->hereImg =
        &Image(scene, item, "HereImg", {200.f, 80.f}, {0.f, -110.f}, "bar", kBarBack)->gameObject();
    Label(scene, ctrl->hereImg, "Text", {200.f, 80.f}, {0.f, 0.f}, "当前", kFont, kCoinGold);
    return item;
}

// Sets up the scrolling frame but creates no entries: the controller gets a factory and the parent
// to use with it. The view's background is also its root, so there is no separate window object.
MapViewCtrl* MakeMapView(Scene& scene, GameObject* parent) {
    GameObject* view = &ScreenImage(scene, parent, "MapView", "flat", kLoadingBack)->gameObject();
    auto* mapView = view->AddComponent<MapViewCtrl>();
    // The path scrolls above the banner's band, so the banner never covers an entry.
    GameObject* scroll = scene.CreateObject("Scroll", view);
    auto* viewport = scroll->AddComponent<UiRect>();
    // Full width, and from the banner's share of the height up to the top.
    viewport->SetStretch({0.f, kBannerShare}, {1.f, 1.f});
    GameObject* content = scene.CreateObject("Content", scroll);
    auto* rect = content->AddComponent<UiRect>();
    rect->SetSize({kFullScreen.x, kMapContentHeight});
    // With the pivot at the bottom centre, the content's y position is that of its lower edge,
    // which the placement below relies on.
    rect->SetPivot({0.5f, 0.f});
    // Puts the lower edge of the content on the lower edge of the viewport, so the view opens at
    // the bottom end of the path. The viewport must have its stretch set before LocalMin is read.
    content->transform().SetLocalPosition({0.f, viewport->LocalMin().y, 0.f});
    mapView->scrollView = scroll->AddComponent<UiScrollView>();
    // The height must match the one given to the content's rect above, or the scroll range and the
    // laid out area would differ.
    mapView->scrollView->SetContent(&content->transform(), kMapContentHeight);
    mapView->mapItemParent = content;
    // The factory holds the scene by reference, so the scene must outlive this view. MakeMapItem
    // numbers entries by the children already present, so each call yields the next lower map.
    mapView->mapItemPre = [&scene](GameObject* parent_) { return MakeMapItem(scene, parent_); };
    // Half the screen less half the button less 30 puts the button's outer edges 30 units inside
    // the top and right edges of the reference screen.
    UiButton* close = Button(scene, view, "CloseBtn", kCloseBtnSize,
                             kFullScreen * 0.5f - kCloseBtnSize * 0.5f - Vec2(30.f), kCloseBtn, "X",
                             [mapView] { mapView->CloseView(); });
    Pin(&close->gameObject(), kTopRight);
    return mapView;
}
