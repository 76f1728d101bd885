// Words the UI wraps with the font the window draws with: English breaks between
// words, Chinese (no spaces) between characters, and a word wider than its rect
// by characters; a button's caption stays on one line, drawn smaller. The views'
// English words never break inside a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FarmFixture.h"
#include "core/GameEvents.h"
#include "core/GameSettings.h"
#include "platform/sdl/UiAtlas.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "render/OffscreenWindow.h"

namespace {

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> Utf8(const std::vector<std::u32string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(Utf8(l));
    return out;
}

bool Letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

TEST(UiWordWrap, LinesBreakBetweenWordsAndCharactersWhereNoSpaceIs) {
    OffscreenWindow();  // the GL context the renderer's atlas needs
    UiRenderer ui(HAYFIELD_FONT_FILE);
    Scene scene(1);
    GameObject* o = scene.CreateObject("Label");
    UiLabel* label = o->AddComponent<UiLabel>();
    UiRect* rect = o->AddComponent<UiRect>();
    // A rect's width as the font measures a text: one line of it, unwrapped.
    const auto width = [&](const std::string& text) {
        GameObject* m = scene.CreateObject("Measure");
        UiLabel* l = m->AddComponent<UiLabel>();
        l->SetText(text);
        UiRect* r = m->AddComponent<UiRect>();
        float w = 1.f;
        for (r->SetSize({w, 100.f}); ui.LineCount(*l) > 1; r->SetSize({w, 100.f})) w += 1.f;
        return w;
    };
    struct Case {
        std::string text;
        float rectWidth;
        std::vector<std::string> lines;
        bool oneLine = false;  // a caption: drawn smaller instead of wrapped
    };
    const Case cases[] = {
        {"Free upgrade", width("upgrade"), {"Free", "upgrade"}},
        {"Free upgrade", width("Free upgrade"), {"Free upgrade"}},
        {"Watch a video to win", width("a video to"), {"Watch a", "video to", "win"}},
        {"免费升级", width("免费"), {"免费", "升级"}},
        {"Unstoppable", width("Unstop"), {"Unstop", "pable"}},
        {"ok\nFree upgrade", width("upgrade"), {"ok", "Free", "upgrade"}},
        {"Free upgrade", width("upgrade"), {"Free upgrade"}, true},
        {"ok\nFree upgrade", width("upgrade"), {"ok", "Free", "upgrade"}, true},
    };
    for (const Case& c : cases) {
        label->SetText(c.text);
        label->SetOneLine(c.oneLine);
        rect->SetSize({c.rectWidth, 100.f});
        EXPECT_EQ(Utf8(ui.WrappedLines(*label)), c.lines) << c.text << " in " << c.rectWidth;
    }
}

TEST(UiWordWrap, InEnglishCaptionsKeepToOneLineAndWordsStayWhole) {
    OffscreenWindow();
    UiRenderer ui(HAYFIELD_FONT_FILE);
    for (const char* openEvent : {"UpSkillLevelShowEvent", "ShopShowEvent", "MapShowEvent",
                                  "OpenBoxViewEvent", "DebugShowEvent"}) {
        FarmFixture farm;
        GameSettings::SetLanguage(GameSettings::kEnglish);  // the views re-word themselves
        farm.Frames(60);
        EventManager::DispatchEvent(openEvent);
        farm.Frames(30);
        std::vector<UiLabel*> labels, pads;
        farm.scene->Find("Hud")->GetComponentsInChildren(labels);
        farm.scene->Find("ZoneLabels")->GetComponentsInChildren(pads);
        labels.insert(labels.end(), pads.begin(), pads.end());
        int checked = 0;
        for (UiLabel* l : labels) {
            if (!l->gameObject().activeInHierarchy() || l->text().empty() ||
                l->text().find('\n') != std::string::npos)
                continue;  // a written line break may well stand between letters
            ++checked;
            const GameObject* parent = l->gameObject().parent();
            if (parent && (parent->GetComponent<UiButton>() || parent->name().ends_with("Label"))) {
                EXPECT_EQ(ui.LineCount(*l), 1) << openEvent << ": the caption of " << parent->Path()
                                               << " wraps: " << l->text();
            }
            // Where each line ends in the text: a break that took no space and has a
            // letter on each side went through a word.
            const std::u32string text = UiAtlas::DecodeUtf8(l->text());
            const std::vector<std::u32string> lines = ui.WrappedLines(*l);
            size_t at = 0;
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                at += lines[i].size();
                if (at < text.size() && text[at] == U' ') {
                    ++at;
                    continue;
                }
                EXPECT_FALSE(at > 0 && at < text.size() && Letter(text[at - 1]) && Letter(text[at]))
                    << openEvent << ": " << l->gameObject().Path() << " \"" << l->text()
                    << "\" breaks inside a word: " << Utf8(lines[i]) << " / " << Utf8(lines[i + 1]);
            }
        }
        EXPECT_GT(checked, 10) << openEvent;
    }
}

}  // namespace
