// Keeps one label in the language drawn: the label's words are set once, in
// Chinese, as a pattern of the text table (with the values for its "{}"
// marks), and drawn again whenever the settings change.
//
//   auto* lang = labelObj->AddComponent<LangTextCtrl>();
//   lang->label = label;
//   lang->SetPattern("免费钻石 +{}", {"5"});   // drawn at once, redrawn on "SettingsChgEvent"
//   LangTextCtrl::Keep(showText, "吸力升级3分钟");   // the same on any label, added once
//
// Labels whose words a controller rewrites (tips, titles with levels) are
// kept in the language by that controller instead.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class UiLabel;

class LangTextCtrl : public Component {
  public:
    UiLabel* label = nullptr;

    // The label's LangTextCtrl (added on first use) with a new pattern.
    static LangTextCtrl* Keep(UiLabel* label, std::string zh, std::vector<std::string> values = {});

    void Awake() override;
    void SetPattern(std::string zh, std::vector<std::string> values = {});
    const std::string& pattern() const { return _pattern; }
    // Draws the pattern in the language the settings hold now.
    void Apply();

  private:
    std::string _pattern;  // Chinese, a key of the text table
    std::vector<std::string> _values;
};
