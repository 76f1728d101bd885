#include "core/LangTextCtrl.h"

#include <utility>

#include "core/GameEvents.h"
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

void LangTextCtrl::Awake() {
    // From creation on, not from Start: a label in a view that was never opened, or that
    // opened in the very frame of the switch, must follow the language too.
    EventManager::AddEvent(SettingsChgEvent, this, &LangTextCtrl::Apply);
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
