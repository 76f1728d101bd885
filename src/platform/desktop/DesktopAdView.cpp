/*
 * Builds one hidden panel per ad kind and rewrites the panels from the layer's overlay list in
 * every LateUpdate, so what is on screen follows that list alone. MakeDesktopAdView comes first:
 * it sets the layer and fills the panel pointers that Show works on. Data runs from an overlay
 * through Show to Place for the areas and to Words for the texts. Clicks run back through the
 * button callbacks into the layer and show up when its overlays are next read.
 */
#include "platform/desktop/DesktopAdView.h"

#include <string>

#include "platform/desktop/DesktopAdLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"

namespace {

// Indexed by the number of an AdOverlayKind, as kPanelColors is, so both must keep the enum's
// order. The names become object names and so part of the paths the buttons are found by.
constexpr const char* kKindNames[DesktopAdView::kKindCount] = {
    "Banner", "Interstitial", "BigPanel", "RewardedVideo", "InsertImage", "Agreement"};

// Stand-in looks: a panel colour per kind, so a tester tells them apart.
const Vec4 kPanelColors[DesktopAdView::kKindCount] = {
    {0.16f, 0.45f, 0.85f, 0.95f}, {0.98f, 0.97f, 0.92f, 0.98f}, {0.93f, 0.86f, 0.60f, 0.97f},
    {0.08f, 0.08f, 0.10f, 0.96f}, {0.95f, 0.75f, 0.45f, 0.97f}, {1.f, 1.f, 1.f, 0.98f}};
const Vec4 kDarkText{0.15f, 0.12f, 0.10f, 1.f};
const Vec4 kLightText{1.f, 1.f, 1.f, 1.f};
constexpr float kTitleSize = 56.f;  // reference units
constexpr float kTextSize = 36.f;
constexpr float kButtonSize = 44.f;
constexpr float kTitleY = 120.f;    // above the panel's centre
constexpr float kLowPanel = 400.f;  // reference units: a panel lower than this is a strip

bool DarkPanel(int kind) {
    return kind == static_cast<int>(AdOverlayKind::RewardedVideo) ||
           kind == static_cast<int>(AdOverlayKind::Banner);
}

UiLabel* MakeLabel(Scene& scene, GameObject* parent, const char* name, float size,
                   const Vec4& color, float y) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rect = o->AddComponent<UiRect>();
    rect->SetSize({900.f, size * 1.6f});
    o->transform().SetLocalPosition({0.f, y, 0.f});
    auto* label = o->AddComponent<UiLabel>();
    label->SetFontSize(size);
    label->SetColor(color);
    return label;
}

constexpr const char* kSkipCaption = "跳过";
constexpr const char* kCountdownPattern = "{}秒";  // seconds left of a video

// The caption's object must be named Text, since MakeDesktopAdView looks the skip label up by that
// name. The rect goes out through rectOut because Show places the button again in each frame it is
// shown.
GameObject* MakeButton(Scene& scene, GameObject* parent, const char* name, const char* caption,
                       UiRect** rectOut) {
    GameObject* o = scene.CreateObject(name, parent);
    *rectOut = o->AddComponent<UiRect>();
    auto* img = o->AddComponent<UiImage>();
    img->SetSprite("round_btn");
    img->SetColor({0.25f, 0.25f, 0.28f, 0.9f});
    o->AddComponent<UiButton>();
    GameObject* text = scene.CreateObject("Text", o);
    text->AddComponent<UiRect>()->SetFillParent(true);
    auto* label = text->AddComponent<UiLabel>();
    label->SetText(caption);
    label->SetFontSize(kButtonSize);
    return o;
}

}  // namespace

void DesktopAdView::LateUpdate() {
    if (!layer) return;
    std::array<bool, kKindCount> shown{};
    for (const AdOverlay& overlay : layer->Overlays()) {
        const int k = static_cast<int>(overlay.kind);
        if (k < 0 || k >= kKindCount) continue;
        shown[static_cast<size_t>(k)] = true;
        Show(panels[static_cast<size_t>(k)], overlay);
        // In the layer's order, the last shown on top: a video covers an image shown before it.
        panels[static_cast<size_t>(k)].root->SetAsLastSibling();
    }
    // A kind absent from this frame's list is hidden, so an ad that left the list needs no message
    // of its own.
    for (int k = 0; k < kKindCount; ++k)
        if (!shown[static_cast<size_t>(k)]) panels[static_cast<size_t>(k)].root->SetActive(false);
}

void DesktopAdView::Show(Panel& panel, const AdOverlay& overlay) {
    panel.root->SetActive(true);
    Place(*panel.rect, overlay.area, AdRect{0.f, 0.f, 1.f, 1.f});
    // A low strip (the banner, the big ad's band) holds its two lines closer together.
    const float height = panel.rect->size().y;
    // The height is read after Place, which sets it. A strip 300 high gets its title at 60 and its
    // text at -60; from 400 up they sit at 120 and 0.
    const bool low = height < kLowPanel;
    panel.title->transform().SetLocalPosition({0.f, low ? height * 0.2f : kTitleY, 0.f});
    panel.text->transform().SetLocalPosition({0.f, low ? -height * 0.2f : 0.f, 0.f});
    panel.title->SetText(Words(overlay.title));
    panel.text->SetText(Words(overlay.text));
    // Negative means no countdown; 0 is still shown.
    panel.countdown->gameObject().SetActive(overlay.countdownSeconds >= 0);
    if (overlay.countdownSeconds >= 0) {
        // Translated before the number goes in, so translate gets the same words each second and
        // may move the {} within them. With 5 seconds left, {}秒 becomes 5秒; a translation without
        // {} is shown as it is.
        std::string count = Words(kCountdownPattern);
        if (const size_t at = count.find("{}"); at != std::string::npos)
            count.replace(at, 2, std::to_string(overlay.countdownSeconds));
        panel.countdown->SetText(std::move(count));
    }
    panel.close->SetActive(overlay.closeButton);
    // closeArea is in screen fractions like the ad's own area, so the ad's area goes in as the
    // parent to turn it into shares of the panel.
    if (overlay.closeButton) Place(*panel.closeRect, overlay.closeArea, overlay.area);
    panel.skip->SetActive(overlay.skipButton);
    // Set again here because MakeDesktopAdView writes the caption untranslated, before translate
    // can be set on the new view.
    if (overlay.skipButton && panel.skipText) panel.skipText->SetText(Words(kSkipCaption));
    if (overlay.skipButton) Place(*panel.skipRect, overlay.skipArea, overlay.area);
}

std::string DesktopAdView::Words(const std::string& zh) const {
    return translate ? translate(zh) : zh;
}

void DesktopAdView::Place(UiRect& rect, const AdRect& area, const AdRect& parentArea) const {
    // An empty parent would mean a division by zero; the rect keeps its last place.
    if (parentArea.w <= 0.f || parentArea.h <= 0.f) return;
    // As shares of the parent's area, so that a new screen size places the ad again at
    // once (CanvasScaler::Relayout), before the next frame. The fractions grow
    // downwards from the top-left, the shares upwards from the bottom-left.
    const float left = (area.x - parentArea.x) / parentArea.w;
    // With a parent {0.1, 0.2, 0.8, 0.5} and an area {0.7, 0.25, 0.1, 0.05}, left is 0.6 / 0.8 =
    // 0.75, right 0.875, top 1 - 0.1 = 0.9 and bottom 0.8.
    const float right = left + area.w / parentArea.w;
    const float top = 1.f - (area.y - parentArea.y) / parentArea.h;
    const float bottom = top - area.h / parentArea.h;
    rect.SetStretch({left, bottom}, {right, top});
}

// The view and the button callbacks keep the layer's address, so the layer must outlive them.
DesktopAdView* MakeDesktopAdView(Scene& scene, DesktopAdLayer& layer) {
    GameObject* root = scene.CreateObject(kDesktopAdsRoot);
    auto* view = root->AddComponent<DesktopAdView>();
    view->layer = &layer;
    view->canvas = root->AddComponent<CanvasScaler>();
    for (int k = 0; k < DesktopAdView::kKindCount; ++k) {
        DesktopAdView::Panel& p = view->panels[static_cast<size_t>(k)];
        p.root = scene.CreateObject(kKindNames[k], root);
        p.rect = p.root->AddComponent<UiRect>();
        auto* bg = p.root->AddComponent<UiImage>();
        bg->SetSprite("panel");
        bg->SetColor(kPanelColors[k]);
        const Vec4& ink = DarkPanel(k) ? kLightText : kDarkText;
        p.title = MakeLabel(scene, p.root, "Title", kTitleSize, ink, kTitleY);
        p.text = MakeLabel(scene, p.root, "Text", kTextSize, ink, 0.f);
        p.countdown = MakeLabel(scene, p.root, "Countdown", kTitleSize, ink, -160.f);
        p.close = MakeButton(scene, p.root, "CloseBtn", "X", &p.closeRect);
        const auto kind = static_cast<AdOverlayKind>(k);
        // The kind is captured by value, so each close button keeps the kind of its own panel
        // after the loop has moved on.
        p.close->GetComponent<UiButton>()->Bind([&layer, kind] { layer.Close(kind); });
        p.skip = MakeButton(scene, p.root, "SkipBtn", kSkipCaption, &p.skipRect);
        p.skipText = p.skip->Find("Text")->GetComponent<UiLabel>();
        p.skip->GetComponent<UiButton>()->Bind([&layer] { layer.SkipVideo(); });
        p.root->SetActive(false);
    }
    return view;
}
