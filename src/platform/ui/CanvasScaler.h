// The UI canvas: maps screen pixels to reference units of the 1080×1920
// portrait layout, so the UI keeps its proportions on every screen.
//
//   auto* canvas = scene.CreateObject("Hud")->AddComponent<CanvasScaler>();
//   Vec2 c = canvas->ScreenToCanvas({540, 960});   // (0, 0): the screen centre
//   canvas->SetMatchWidthOrHeight(0.f);            // instead: keep the width (1: the height)
//
// Canvas space: reference units, origin at the screen centre, x right, y up.
// The canvas object is a root at the origin; UI objects below it are placed
// with their Transforms in canvas units. The screen size comes from the
// scene's CameraBrain.
//
// The scale factor between the two expands by default: the whole reference
// screen fits inside any screen, and the canvas grows past 1080 × 1920 in the
// one direction the screen is longer (taller on a 9:21 phone, wider on a 4:3
// window). Items anchored to the canvas's edges (UiRect::SetAnchoredPosition)
// follow them; Relayout places them again for a new screen size, which the
// scene's TouchInput calls for every canvas the moment the size changes.
// SetMatchWidthOrHeight switches to the classic rule instead: the logarithmic
// blend of width and height ratios by `match`.
#pragma once

#include <cstdint>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class Scene;

enum class ScreenMatchMode : uint8_t {
    Expand,              // the reference fits inside the screen
    MatchWidthOrHeight,  // the blend of the width and height ratios
};

class CanvasScaler : public Component {
  public:
    static constexpr float kReferenceWidth = 1080.f;  // reference units
    static constexpr float kReferenceHeight = 1920.f;
    // The reference screen the whole UI is laid out on, and its centre.
    static Vec2 ReferenceSize() { return {kReferenceWidth, kReferenceHeight}; }
    static Vec2 ReferenceCentre() { return ReferenceSize() * 0.5f; }

    void SetReferenceResolution(const Vec2& reference) { _reference = reference; }
    const Vec2& referenceResolution() const { return _reference; }
    void SetMatchWidthOrHeight(float match) {
        _mode = ScreenMatchMode::MatchWidthOrHeight;
        _match = match;
    }
    float matchWidthOrHeight() const { return _match; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _mode = mode; }
    ScreenMatchMode screenMatchMode() const { return _mode; }

    // Screen pixels per reference unit for the current screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(const Vec2& screenPx, const Vec2& reference, float match);
    static float ScaleFactorFor(const Vec2& screenPx, const Vec2& reference, ScreenMatchMode mode,
                                float match);
    Vec2 CanvasSize() const;                          // the whole screen in reference units
    Vec2 ScreenToCanvas(const Vec2& screenPx) const;  // bottom-left pixels -> canvas space
    Vec2 CanvasToScreen(const Vec2& canvas) const;

    // Places every anchored rect below again (inactive ones too) and keeps the
    // scroll views' contents where they were scrolled, for the current screen.
    void Relayout();
    // Relayout of every canvas of the scene (canvases are root objects).
    static void RelayoutAll(const Scene& scene);

  private:
    Vec2 ScreenSize() const;

    Vec2 _reference{kReferenceWidth, kReferenceHeight};
    ScreenMatchMode _mode = ScreenMatchMode::Expand;
    float _match = 0.f;  // 0 width .. 1 height, for MatchWidthOrHeight
};
