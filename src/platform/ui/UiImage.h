// An image of the UI: a sprite by name, a tint and a fill amount for bars.
//
//   proImg->SetFillAmount(float(now) / float(max));   // kept as given, 1.3 stays 1.3
//   float drawn = proImg->FillForDrawing();           // 0..1, what the bar shows
//
// The fill amount is stored unclamped so that a reader sees the value the game
// set; drawing clamps it (values above 1 show a full bar, NaN an empty one).
// The fill only matters for drawing when the image type is Filled.
//
// A portrait names a picture of a model taken by a PortraitStudio: once the
// window has taken it, it is drawn instead of the sprite (untinted); until
// then, and in headless runs, the sprite shows.
#pragma once

#include <string>
#include <utility>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };  // from the left, bottom, top clockwise

class UiImage : public Component {
  public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    const std::string& portrait() const { return _portrait; }
    void SetPortrait(std::string shot) { _portrait = std::move(shot); }
    const Vec4& color() const { return _color; }
    void SetColor(const Vec4& rgba) { _color = rgba; }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }
    float FillForDrawing() const;

  private:
    std::string _sprite;
    std::string _portrait;  // a PortraitStudio shot's name; empty: the sprite
    Vec4 _color{1.f};       // rgba 0..1
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.f;
};
