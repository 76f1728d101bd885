// A text label of the UI: plain data the renderer draws (UTF-8, Chinese included).
//
//   coinText->SetText(std::to_string(int(money)));
//   tipsText->text();                       // what the automation reads as "text"
#pragma once

#include <string>
#include <utility>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

enum class TextAlign { Left, Center, Right };

class UiLabel : public Component {
  public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    const Vec4& color() const { return _color; }
    void SetColor(const Vec4& rgba) { _color = rgba; }
    TextAlign alignment() const { return _alignment; }
    void SetAlignment(TextAlign a) { _alignment = a; }
    // A caption stays on one line: drawn smaller where it is wider than its rect
    // (a button's words in a longer language), never wrapped.
    bool oneLine() const { return _oneLine; }
    void SetOneLine(bool one) { _oneLine = one; }

  private:
    std::string _text;
    float _fontSize = 48.f;  // reference units
    Vec4 _color{1.f};        // rgba 0..1
    TextAlign _alignment = TextAlign::Center;
    bool _oneLine = false;
};
