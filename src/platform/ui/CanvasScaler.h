// The UI canvas: maps screen pixels to reference units of the 1080×1920
// portrait layout, so the UI keeps its proportions on every screen.
//
//   auto* canvas = scene.CreateObject("Hud")->AddComponent<CanvasScaler>();
//   canvas->SetMatchWidthOrHeight(0.f);       // 0: keep the width, 1: the height
//   Vec2 c = canvas->ScreenToCanvas({540, 960});   // (0, 0): the screen centre
//
// Canvas space: reference units, origin at the screen centre, x right, y up.
// The canvas object is a root at the origin; UI objects below it are placed
// with their Transforms in canvas units. The screen size comes from the
// scene's CameraBrain. The scale factor between the two is the classic one:
// the logarithmic blend of width and height ratios by `match`.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class CanvasScaler : public Component {
  public:
    static constexpr float kReferenceWidth = 1080.f;  // reference units
    static constexpr float kReferenceHeight = 1920.f;
    // The reference screen the whole UI is laid out on, and its centre.
    static Vec2 ReferenceSize() { return {kReferenceWidth, kReferenceHeight}; }
    static Vec2 ReferenceCentre() { return ReferenceSize() * 0.5f; }

    void SetReferenceResolution(const Vec2& reference) { _reference = reference; }
    const Vec2& referenceResolution() const { return _reference; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    float matchWidthOrHeight() const { return _match; }

    // Screen pixels per reference unit for the current screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(const Vec2& screenPx, const Vec2& reference, float match);
    Vec2 CanvasSize() const;                          // the whole screen in reference units
    Vec2 ScreenToCanvas(const Vec2& screenPx) const;  // bottom-left pixels -> canvas space
    Vec2 CanvasToScreen(const Vec2& canvas) const;

  private:
    Vec2 ScreenSize() const;

    Vec2 _reference{kReferenceWidth, kReferenceHeight};
    float _match = 0.f;  // 0 width .. 1 height
};
