// The desktop ad layer's stand-in ads as UI widgets, over everything else.
//
// A canvas of its own, made after the game's HUD so the renderer draws it on
// top, with one panel per ad kind. Every frame (LateUpdate) the panels follow
// DesktopAdLayer::Overlays(): shown or hidden, placed by the overlay's screen
// fractions, stacked in the layer's order (the last shown on top, as a phone's
// full-screen video covers what came before it), with the close and skip
// buttons bound to the layer. So the
// window draws the ads and takes their clicks through the same buttons as the
// rest of the UI, and the automation `click` can close them too.
//
//   DesktopAdView* view = MakeDesktopAdView(scene, adLayer);
//   view->translate = [](const std::string& zh) { return ...; };   // the game's own words
//   // "DesktopAds/Interstitial/CloseBtn", "DesktopAds/RewardedVideo/SkipBtn"
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/base/MathTypes.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/scene/Component.h"

// The root object of the stand-in ads: clicks on it are the ad layer's, not the game's.
inline constexpr const char* kDesktopAdsRoot = "DesktopAds";

class CanvasScaler;
class DesktopAdLayer;
class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiLabel;
class UiRect;

class DesktopAdView : public Component {
  public:
    static constexpr int kKindCount = 6;

    DesktopAdLayer* layer = nullptr;
    CanvasScaler* canvas = nullptr;
    // The game's words for the stand-ins' Chinese (titles, texts, the countdown
    // and the skip button); unset: drawn as written.
    std::function<std::string(const std::string&)> translate;

    void LateUpdate() override;

    struct Panel {
        GameObject* root = nullptr;
        UiRect* rect = nullptr;
        UiLabel* title = nullptr;
        UiLabel* text = nullptr;
        UiLabel* countdown = nullptr;
        GameObject* close = nullptr;
        UiRect* closeRect = nullptr;
        GameObject* skip = nullptr;
        UiRect* skipRect = nullptr;
        UiLabel* skipText = nullptr;
    };
    std::array<Panel, kKindCount> panels;  // by AdOverlayKind

  private:
    void Show(Panel& panel, const AdOverlay& overlay);
    std::string Words(const std::string& zh) const;
    // Places `rect` over a screen area given in fractions (origin top-left),
    // relative to the parent whose screen area is `parentArea`.
    void Place(UiRect& rect, const AdRect& area, const AdRect& parentArea) const;
};

DesktopAdView* MakeDesktopAdView(Scene& scene, DesktopAdLayer& layer);
