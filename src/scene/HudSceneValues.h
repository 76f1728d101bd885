// Scene-set values of the HUD and its views: the layout in the 1080 × 1920
// reference canvas (origin at the screen centre, y up), colours, the skin
// prices, the reward boxes and the buttons' fixed steps.
//
//   using namespace hud_scene;
//   bar->SetSize(kTopBarSize);
#pragma once

#include <array>

#include "platform/base/MathTypes.h"
#include "platform/services/NativeAdPlacement.h"
#include "platform/ui/CanvasScaler.h"

namespace hud_scene {

// --- colours (rgba 0..1) ---
inline const Vec4 kShade{0.f, 0.f, 0.f, 0.55f};       // dims the game behind a view
inline const Vec4 kWindow{0.99f, 0.96f, 0.88f, 1.f};  // cream window
inline const Vec4 kWindowEdge{0.55f, 0.36f, 0.18f, 1.f};
inline const Vec4 kBarBack{0.f, 0.f, 0.f, 0.45f};
inline const Vec4 kTextDark{0.28f, 0.18f, 0.08f, 1.f};
inline const Vec4 kTextLight{1.f, 1.f, 1.f, 1.f};
inline const Vec4 kCoinGold{1.f, 0.80f, 0.15f, 1.f};
inline const Vec4 kDiamondBlue{0.35f, 0.80f, 1.f, 1.f};
inline const Vec4 kProgressGreen{0.40f, 0.85f, 0.30f, 1.f};
inline const Vec4 kLoadOrange{1.f, 0.60f, 0.15f, 1.f};
inline const Vec4 kStarOn{1.f, 0.85f, 0.10f, 1.f};
inline const Vec4 kCoinBtn{0.30f, 0.72f, 0.25f, 1.f};  // green: pay with coins or diamonds
inline const Vec4 kAdBtn{0.95f, 0.45f, 0.20f, 1.f};    // orange: watch a video
inline const Vec4 kPlainBtn{0.45f, 0.55f, 0.70f, 1.f};
inline const Vec4 kCloseBtn{0.85f, 0.25f, 0.20f, 1.f};
inline const Vec4 kTabOff{0.75f, 0.65f, 0.50f, 1.f};
inline const Vec4 kLocked{0.45f, 0.45f, 0.45f, 1.f};
inline const Vec4 kBoxWood{0.70f, 0.45f, 0.20f, 1.f};
inline const Vec4 kBoxVideo{0.55f, 0.35f, 0.80f, 1.f};
inline const Vec4 kLoadingBack{0.36f, 0.62f, 0.28f, 1.f};
inline const Vec4 kLoadingSky{0.62f, 0.82f, 0.96f, 1.f};  // the loading screen's picture
inline const Vec4 kLoadingField{0.42f, 0.7f, 0.3f, 1.f};
inline const Vec4 kLoadingRows{0.33f, 0.58f, 0.24f, 1.f};
inline const Vec2 kLoadingPictureSize{820.f, 560.f};
inline const Vec2 kLoadingPicturePos{0.f, 80.f};
inline const Vec4 kPath{0.90f, 0.80f, 0.55f, 1.f};

// --- font sizes (reference units) ---
inline constexpr float kFontBig = 64.f;
inline constexpr float kFont = 44.f;
inline constexpr float kFontSmall = 34.f;
inline constexpr float kFontTiny = 28.f;

// --- top bar ---
inline const Vec2 kCounterSize{300.f, 90.f};
inline const Vec2 kCoinPos{-360.f, 870.f};
inline const Vec2 kDiamondPos{-40.f, 870.f};
inline const Vec2 kProgressPos{0.f, 760.f};
inline const Vec2 kProgressSize{720.f, 44.f};
inline constexpr float kStarSize = 70.f;
// Star marks along the progress bar, as fractions of its width.
inline constexpr std::array<float, 3> kStarAt{0.3f, 0.6f, 1.f};
inline const Vec2 kLoadPos{0.f, 690.f};
inline const Vec2 kLoadSize{520.f, 34.f};

// --- buff items: a column at the left edge ---
inline const Vec2 kBuffFirstPos{-455.f, 560.f};
inline constexpr float kBuffStepY = -190.f;
inline const Vec2 kBuffItemSize{140.f, 170.f};  // icon above, video button or countdown below
inline constexpr float kBuffIconSize = 110.f;
// The icons of the five boosts, the same on the HUD's column and in their offers.
inline constexpr std::array<const char*, 5> kBuffIcons{"buff_saw", "buff_load", "buff_pull",
                                                       "buff_power", "buff_trolley"};
inline constexpr std::array<Vec4, 5> kBuffColors{{
    {1.f, 0.80f, 0.15f, 1.f},    // 1 saws
    {1.f, 0.55f, 0.20f, 1.f},    // 2 load
    {0.35f, 0.75f, 1.f, 1.f},    // 3 pull
    {0.95f, 0.35f, 0.30f, 1.f},  // 4 cutting
    {0.45f, 0.85f, 0.35f, 1.f},  // 5 trolley
}};

// --- tip popup: between the big native ad's band and the banner's, so neither hides it ---
inline const Vec2 kTipPos{0.f, -740.f};
inline const Vec2 kTipSize{820.f, 120.f};

// --- first-run guide: the hint under the bars, the arrow over the car ---
inline const Vec2 kGuideHintPos{0.f, 520.f};  // under the save notice
inline const Vec2 kGuideHintSize{760.f, 100.f};
inline const Vec4 kGuideHintBack{0.10f, 0.35f, 0.15f, 0.85f};
inline const Vec4 kGuideArrow{1.f, 0.85f, 0.10f, 1.f};
// World units: x across, y along the arrow, z its thickness, flat so the camera above reads it.
inline const Vec3 kGuideHeadSize{1.4f, 1.3f, 0.25f};
inline const Vec3 kGuideShaftSize{0.5f, 1.3f, 0.2f};

// --- rewards layer: pools of "+N" labels, flying coins and burst sparks ---
inline constexpr int kFeedbackFloats = 4;
inline constexpr int kFeedbackCoins = 16;
inline constexpr int kFeedbackSparks = 24;
inline const Vec2 kFeedbackFloatSize{400.f, 90.f};
inline constexpr float kFeedbackCoinSize = 56.f;
inline constexpr float kFeedbackSparkSize = 48.f;

// --- settings: the gear at the top right, the view's rows ---
inline const Vec2 kGearPos{450.f, 870.f};
inline constexpr float kGearSize = 110.f;
inline const Vec4 kGearBack{0.f, 0.f, 0.f, 0.45f};
inline const Vec2 kSettingsNameSize{380.f, 90.f};
inline constexpr float kSettingsFirstRowY = 200.f;
inline constexpr float kSettingsRowStepY = -130.f;
// --- the notice that progress is not saved: under the load bar, clear of the buff column ---
inline const Vec2 kSaveNoticePos{0.f, 606.f};
inline const Vec2 kSaveNoticeSize{740.f, 110.f};  // two lines of the English text
inline const Vec4 kSaveNoticeRed{0.78f, 0.16f, 0.12f, 0.92f};

// --- the banner's band: the bottom 8 % of the screen stays free of buttons and
// labels on every screen and in every view (the native banner is drawn there) ---
inline constexpr float kBannerShare = native_ads::kBannerHeight;  // of the screen's height
inline constexpr float kBannerBand =
    CanvasScaler::kReferenceHeight * kBannerShare;  // reference units from the bottom
// --- the big native ad's band (canvas y, reference units): a view that asks for
// a native ad lays its buttons above kAdBandTopY, and the ad stands in the band ---
inline constexpr float kAdBandTopY =
    CanvasScaler::kReferenceHeight * (0.5f - native_ads::kBigAdTop);
inline constexpr float kAdBandBottomY =
    CanvasScaler::kReferenceHeight * (0.5f - native_ads::kBigAdBottom);
inline const Vec2 kDebugBtnPos{-470.f, -960.f + kBannerBand + 50.f};

// --- anchors on the screen (0..1 from the bottom-left) that pinned items keep to ---
inline const Vec2 kTopLeft{0.f, 1.f};
inline const Vec2 kTopCentre{0.5f, 1.f};
inline const Vec2 kTopRight{1.f, 1.f};
inline const Vec2 kOverBannerLeft{0.f, kBannerShare};  // the top edge of the banner's band
inline const Vec2 kOverBannerCentre{0.5f, kBannerShare};

// --- windows of the views ---
inline const Vec2 kFullScreen = CanvasScaler::ReferenceSize();
inline const Vec2 kBigWindow{980.f, 1400.f};
inline const Vec2 kPopup{860.f, 820.f};
// The offers' popups stand above the big native ad's band, their buttons along their foot.
inline const Vec2 kOfferWindowPos{0.f, kAdBandTopY + 20.f + kPopup.y * 0.5f};
inline const Vec2 kCloseBtnSize{110.f, 110.f};
inline const Vec2 kWideBtn{300.f, 110.f};
inline const Vec2 kSmallBtn{200.f, 96.f};

// --- the agreement button, in the loading screen's top-right corner ---
inline const Vec2 kAgreementBtnSize{220.f, 80.f};
inline const Vec2 kLoadingAgreementPos{400.f, 860.f};

// --- upgrade panel ---
inline const Vec2 kTabSize{280.f, 100.f};
inline constexpr float kTabY = 520.f;
inline const Vec2 kRowSize{900.f, 220.f};
inline constexpr float kFirstRowY = 320.f;
inline constexpr float kRowStepY = -250.f;
inline constexpr float kRowIconSize = 76.f;  // the upgrade's icon, before its level bar
inline const Vec4 kRowIconColor{0.55f, 0.36f, 0.18f, 1.f};

// --- skin shop ---
inline constexpr std::array<int, 4> kSkinPrices{0, 20, 50, 100};  // diamonds; skin 0 free
// The pictures of the skins' cars: each on its own lawn in the studio, seen from the
// front left and above (world units, from the car's base; the car faces +Z).
inline constexpr float kPortraitSpacing = 40.f;
inline const Vec3 kPortraitEye{-2.5f, 2.3f, 3.1f};
inline const Vec3 kPortraitAim{-0.25f, 0.45f, 0.35f};
inline constexpr float kPortraitFieldOfView = 34.f;
// Four rows and the free-diamond button between the title and the big native ad's band.
inline const Vec2 kShopRowSize{900.f, 185.f};
inline constexpr float kShopFirstRowY = 470.f;
inline constexpr float kShopRowStepY = -198.f;
inline const Vec2 kShopBtn{200.f, 84.f};  // buy, select, video: two stacked in a row
inline constexpr float kShopBtnY = 46.f;  // above and below the row's middle
inline constexpr float kShopIconSize = 150.f;
inline const Vec2 kAdDiamondBtnSize{420.f, 100.f};
inline constexpr float kAdDiamondBtnY = kAdBandTopY + 30.f + 50.f;

// --- map view ---
inline const Vec2 kMapItemSize{260.f, 300.f};
inline constexpr float kMapContentHeight = 13200.f;  // holds map 30 at y 12770

// --- reward boxes ---
inline constexpr int kBoxCount = 6;  // two rows of three
inline const Vec2 kBoxSize{220.f, 220.f};
inline constexpr float kBoxStepX = 260.f;
inline constexpr float kBoxRowY0 = 200.f;
inline constexpr float kBoxRowY1 = -80.f;
inline constexpr std::array<int, 2> kBoxAddTimes{1, 2};  // free opens per strip button

// --- debug panel ---
inline constexpr float kRotateStep = 0.05f;  // turning factor per press of a step button

}  // namespace hud_scene
