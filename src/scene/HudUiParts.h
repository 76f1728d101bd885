// Small builders of UI objects for the HUD's prefabs: a rect, an image, a
// label and a button with its caption, each a child placed at a local
// position (reference units, relative to the parent's centre).
//
//   UiImage* bg = hud_ui::Image(scene, root, "Bg", {600, 400}, {0, 0}, "panel", colour);
//   UiButton* b = hud_ui::Button(scene, root, "BuyBtn", {300, 110}, {0, -200}, "btn",
//                                green, "购买", [row] { row->BuyBtnClick(); });
//   hud_ui::Translate(hud_ui::Caption(b), "免费钻石 +{}", {"5"});
//   GameObject* view = hud_ui::ScreenRect(scene, canvas, "ShopView");  // the whole screen
//   hud_ui::Pin(&gear->gameObject(), kTopRight);   // stays as far from the top-right corner
//
// Places are laid out on the 1080 × 1920 reference screen. Pin anchors an
// item of a full-screen parent to a point of the screen's edge, keeping the
// distance it has there on the reference screen: on a taller or wider screen
// top items stay at the top, bottom items at the bottom, a column at its side.
// Unpinned items keep their place from the screen's centre (view windows).
// A label or caption whose words are in the text table (core/GameTexts.h) is
// kept in the language drawn by itself; a pattern with numbers goes through Translate.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/MathTypes.h"

class GameObject;
class LangTextCtrl;
class Scene;
class UiButton;
class UiImage;
class UiLabel;

namespace hud_ui {

GameObject* Rect(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos);
// A rect that covers its parent (the whole screen below the canvas) at every screen size.
GameObject* ScreenRect(Scene& scene, GameObject* parent, const std::string& name);
// An image that covers its parent at every screen size (a view's shade or background).
UiImage* ScreenImage(Scene& scene, GameObject* parent, const std::string& name,
                     const std::string& sprite, const Vec4& color);
// Anchors `item` (child of a full-screen parent, placed for the reference screen) to
// `anchor` (0..1 of the screen, from the bottom-left), keeping its reference distance.
void Pin(GameObject* item, Vec2 anchor);
UiImage* Image(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
               const std::string& sprite, const Vec4& color);
UiLabel* Label(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
               const std::string& text, float fontSize, const Vec4& color);
// Keeps the label in the language drawn from a Chinese pattern of the text
// table (Label does this by itself for texts found in the table).
LangTextCtrl* Translate(UiLabel* label, const std::string& pattern,
                        std::vector<std::string> values = {});
// Marks a button that plays a video: the play icon at its left, the caption moved over.
void VideoMark(Scene& scene, UiButton* button);
// The caption label of a button made by Button (nullptr when it has none).
UiLabel* Caption(UiButton* button);
// A dark bar with a horizontal "Fill" child `inset` units narrower and lower
// (reference units); returns the fill, showing `fillAmount` of it.
UiImage* FilledBar(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
                   const Vec4& fillColor, float inset, float fillAmount);
// A rounded button with a caption child "Text" (empty caption: none).
UiButton* Button(Scene& scene, GameObject* parent, const std::string& name, Vec2 size, Vec2 pos,
                 const Vec4& color, const std::string& caption, std::function<void()> operation);
// A full-screen view: shade behind, a window centred at `at`; returns the window.
GameObject* ViewWindow(Scene& scene, GameObject* view, Vec2 windowSize, const std::string& title,
                       Vec2 at = {0.f, 0.f});
// The band of a view kept free for the big native ad ("AdBand", an empty rect
// where the native layer shows it): the view lays every button above it.
GameObject* AdBand(Scene& scene, GameObject* view);
// The close button at the window's top-right corner.
UiButton* CloseButton(Scene& scene, GameObject* window, Vec2 windowSize,
                      std::function<void()> operation);

}  // namespace hud_ui
