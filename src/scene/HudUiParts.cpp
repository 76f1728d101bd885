/*
 * Builds the shared pieces of the HUD and its views as new scene objects under a given parent, and
 * hands back the part the caller goes on to change. Images, labels and buttons are layered on a
 * plain rect, and a window is put together from those. No state is kept here. Siblings draw in the
 * order they are made, so the order of calls decides what covers what. Pin and VideoMark rework an
 * object that is already built, so they come after its maker.
 */
#include "scene/HudUiParts.h"

#include <utility>

#include "core/GameTexts.h"
#include "core/LangTextCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "scene/HudSceneValues.h"

using namespace hud_scene;

namespace hud_ui {

GameObject* Rect(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<UiRect>()->SetSize(size);
    o->transform().SetLocalPosition({pos.x, pos.y, 0.f});
    return o;
}

GameObject* ScreenRect(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* o = scene.CreateObject(name, parent);
    // No size is given: the rect follows its parent, so a view covers the whole canvas at any
    // screen shape.
    o->AddComponent<UiRect>()->SetFillParent(true);
    return o;
}

UiImage* ScreenImage(Scene& scene, GameObject* parent, const std::string& name,
                     const std::string& sprite, const Vec4& color) {
    auto* image = ScreenRect(scene, parent, name)->AddComponent<UiImage>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

// Turns a position measured from the screen centre into an offset from `anchor`, so the item keeps
// its distance to that edge or corner. The gear at (450, 870) pinned to (1, 1) gets (450 - 540,
// 870 - 960) = (-90, -90). The item needs a UiRect and its layout position set beforehand.
void Pin(GameObject* item, Vec2 anchor) {
    const Vec3 at = item->transform().localPosition();
    // The parent is centred on its pivot, as the canvas and the full-screen rects are.
    const Vec2 offset = Vec2(at.x, at.y) - (anchor - Vec2(0.5f)) * CanvasScaler::ReferenceSize();
    item->GetComponent<UiRect>()->SetAnchoredPosition(anchor, offset);
}

UiImage* Image(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
               const std::string& sprite, const Vec4& color) {
    auto* image = Rect(scene, parent, name, size, pos)->AddComponent<UiImage>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

UiImage* FilledBar(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
                   const Vec4& fillColor, float inset, float fillAmount) {
    GameObject* bar = &Image(scene, parent, name, size, pos, "bar", kBarBack)->gameObject();
    // The inset is taken off the whole size, so the centred fill leaves half of it free on each
    // side.
    UiImage* fill = Image(scene, bar, "Fill", size - Vec2(inset), {0.f, 0.f}, "bar", fillColor);
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(fillAmount);
    return fill;
}

UiLabel* Label(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
               const std::string& text, float fontSize, const Vec4& color) {
    auto* label = Rect(scene, parent, name, size, pos)->AddComponent<UiLabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // Only a text the table knows is tied to the language; others, such as a number, stay as
    // given.
    if (GameTexts::Has(text)) Translate(label, text);
    return label;
}

LangTextCtrl* Translate(UiLabel* label, const std::string& pattern,
                        std::vector<std::string> values) {
    return LangTextCtrl::Keep(label, pattern, std::move(values));
}

// Sizes come from the button's height. At 300 x 110 the icon is 60.5 wide and spans x -128 to
// -67.5, and the caption gets -58.7 to 136.8. The caption must exist before this call to be moved.
void VideoMark(Scene& scene, UiButton* button) {
    const UiRect* rect = button->gameObject().GetComponent<UiRect>();
    const Vec2 size = rect->size();
    const float icon = size.y * 0.55f;
    Image(scene, &button->gameObject(), "Video", {icon, icon},
          {-size.x * 0.5f + icon * 0.5f + size.y * 0.2f, 0.f}, "video", kTextLight);
    // The caption takes the room right of the icon, so a long one (drawn smaller
    // to keep to one line) never runs under it or to the button's very edge.
    if (UiLabel* caption = Caption(button)) {
        const float from = -size.x * 0.5f + icon + size.y * 0.28f,
                    to = size.x * 0.5f - size.y * 0.12f;
        caption->transform().SetLocalPosition({(from + to) * 0.5f, 0.f, 0.f});
        if (UiRect* r = caption->gameObject().GetComponent<UiRect>())
            r->SetSize({to - from, size.y});
    }
}

// Finds the label by the child name "Text" that Button gives it. A button made with an empty
// caption has no such child and yields null, so a caller that sets the text later passes " ".
UiLabel* Caption(UiButton* button) {
    GameObject* text = button->gameObject().Find("Text");
    return text ? text->GetComponent<UiLabel>() : nullptr;
}

UiButton* Button(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
                 const Vec4& color, const std::string& caption, std::function<void()> operation) {
    UiImage* image = Image(scene, parent, name, size, pos, "btn", color);
    auto* button = image->gameObject().AddComponent<UiButton>();
    button->Bind(std::move(operation));
    if (!caption.empty())
        Label(scene, &image->gameObject(), "Text", size, {0.f, 0.f}, caption, kFont, kTextLight)
            ->SetOneLine(true);
    return button;
}

GameObject* ViewWindow(Scene& scene, GameObject* view, Vec2 windowSize, const std::string& title,
                       Vec2 at) {
    // The shade takes the taps that miss the window, so the game behind is not touched.
    ScreenImage(scene, view, "Shade", "shade", kShade);
    // A sibling made before the window, so it lies behind it and shows as a border 8 units wide.
    Image(scene, view, "Edge", windowSize + Vec2(16.f), at, "panel", kWindowEdge);
    GameObject* window =
        &Image(scene, view, "Window", windowSize, at, "panel", kWindow)->gameObject();
    // The 240 leaves 120 at each side, just the room CloseButton takes: 110 plus its margin of 10.
    if (!title.empty())
        Label(scene, window, "Title", {windowSize.x - 240.f, 100.f},
              {0.f, windowSize.y * 0.5f - 80.f}, title, kFontBig, kTextDark);
    return window;
}

GameObject* AdBand(Scene& scene, GameObject* view) {
    GameObject* band = scene.CreateObject("AdBand", view);
    // The native layer places its ad by shares of the screen: so does the band, at any size.
    using namespace native_ads;
    // The ad's shares count down from the top of the screen but anchors count up from the bottom,
    // hence the 1 - and the bottom share in the lower corner.
    band->AddComponent<UiRect>()->SetStretch({kBigAdLeft, 1.f - kBigAdBottom},
                                             {kBigAdLeft + kBigAdWidth, 1.f - kBigAdTop});
    return band;
}

UiButton* CloseButton(Scene& scene, GameObject* window, Vec2 windowSize,
                      std::function<void()> operation) {
    const Vec2 at = windowSize * 0.5f - kCloseBtnSize * 0.5f - Vec2(10.f);
    return Button(scene, window, "CloseBtn", kCloseBtnSize, at, kCloseBtn, "X",
                  std::move(operation));
}

}  // namespace hud_ui
