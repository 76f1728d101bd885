#include "core/LangTextCtrl.h"

#include <utility>

#include "core/EventManager.h"
#include "core/GameTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiLabel.h"

LangTextCtrl* LangTextCtrl::Keep(UiLabel* label, std::string zh, std::vector<std::string> values) {
    if (!label) return nullptr;
    auto* lang = label->gameObject().GetComponent<LangTextCtrl>();
    if (!lang) lang = label->gameObject().AddComponent<LangTextCtrl>();
    lang->label = label;
    lang->SetPattern(std::move(zh), std::move(values));
    return lang;
}

void LangTextCtrl::Start() {
    if (!_listening) EventManager::AddEvent("SettingsChgEvent", this, &LangTextCtrl::Apply);
    _listening = true;
    Apply();
}

void LangTextCtrl::SetPattern(std::string zh, std::vector<std::string> values) {
    _pattern = std::move(zh);
    _values = std::move(values);
    Apply();
}

void LangTextCtrl::Apply() {
    if (!label) return;
    label->SetText(GameTexts::Show(_pattern, _values));
}
