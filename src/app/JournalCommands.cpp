/*
 * Parses the arguments of four replay commands, checks them in full and hands the values to the
 * session, its touch screen or its keys. A bad argument throws std::invalid_argument before the
 * session is touched, so a rejected line changes nothing; an accepted one returns a short JSON
 * reply. RecordCommand works the other way and writes commands the runner was given into the
 * session's journal, if it has one.
 */
#include "app/JournalCommands.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/AutomationRunner.h"
#include "app/GameSession.h"
#include "app/JournalLines.h"
#include "platform/input/KeyInput.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"

using json = nlohmann::ordered_json;

namespace {

void Need(const ScriptCommand& c, size_t count, const char* usage) {
    if (c.words.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

float ScreenSide(const std::string& text) {
    float v = 0.f;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number, so `540px` fails on the leftover `px`. The range test is
    // a negated `and` because from_chars also reads `nan`, which fails both comparisons and is
    // refused that way.
    if (ec != std::errc{} || p != text.data() + text.size() || !(v >= 1.f && v <= 16384.f))
        throw std::invalid_argument("a screen side is a number of pixels from 1 to 16384, not '" +
                                    text + "'");
    return v;
}

json Screen(GameSession& session, const ScriptCommand& c) {
    Need(c, 2, "screen W H");
    const float w = ScreenSide(c.words[0]), h = ScreenSide(c.words[1]);
    session.scene().touch().SetScreenSize(w, h);
    return json{{"screen", json::array({w, h})}};
}

float StickAxis(const std::string& text) {
    float v = 0.f;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both ends count: -1 and 1 pass, 1.01 does not, and `nan` is refused as it is for a screen
    // side.
    if (ec != std::errc{} || p != text.data() + text.size() || !(v >= -1.f && v <= 1.f))
        throw std::invalid_argument("a stick axis is a number from -1 to 1, not '" + text + "'");
    return v;
}

json Stick(GameSession& session, const ScriptCommand& c) {
    Need(c, 2, "stick X Y");
    const Vec2 stick(StickAxis(c.words[0]), StickAxis(c.words[1]));
    session.scene().keys().SetStick(stick);
    return json{{"stick", json::array({stick.x, stick.y})}};
}

json Clock(GameSession& session, const ScriptCommand& c) {
    Need(c, 1, "clock MS");
    int64_t ms = 0;
    const std::string& t = c.words[0];
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), ms);
    // A number too big for int64_t sets ec, so it is refused rather than wrapped; 0 is accepted.
    if (ec != std::errc{} || p != t.data() + t.size() || ms < 0)
        throw std::invalid_argument("clock takes milliseconds since 1970, not '" + t + "'");
    session.QueueClockReading(ms);
    return json{{"clock", ms}};
}

json Answer(GameSession& session, const ScriptCommand& c) {
    Need(c, 3, "answer config|region STATUS \"TEXT\"");
    const std::string& kind = c.words[0];
    if (kind != "config" && kind != "region")
        throw std::invalid_argument("answer takes config or region");
    int status = -1;
    const std::string& s = c.words[1];
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), status);
    if (ec != std::errc{} || p != s.data() + s.size() || status < 0 || status > 999)
        throw std::invalid_argument("STATUS must be a whole number from 0 to 999");
    // No value means the word could not be unquoted, while an empty body is a valid answer, so the
    // optional keeps the two apart.
    const std::optional<std::string> body = UnquoteText(c.words[2]);
    if (!body) throw std::invalid_argument("answer's TEXT must be quoted: \"...\"");
    session.Respond(kind, status, *body);
    return json{{"responded", kind}, {"status", status}};
}

std::string Joined(const ScriptCommand& c) {
    std::string line = c.name;
    for (const std::string& w : c.words) line += " " + w;
    return line;
}

}  // namespace

void AddJournalCommands(AutomationRunner& runner, GameSession& session) {
    // The handlers hold a reference to the session, so it must live as long as the runner can call
    // them.
    runner.AddCommand("screen", [&session](const ScriptCommand& c) { return Screen(session, c); });
    runner.AddCommand("stick", [&session](const ScriptCommand& c) { return Stick(session, c); });
    runner.AddCommand("clock", [&session](const ScriptCommand& c) { return Clock(session, c); });
    runner.AddCommand("answer", [&session](const ScriptCommand& c) { return Answer(session, c); });
}

void RecordCommand(GameSession& session, const ScriptCommand& c) {
    if (!session.journal()) return;
    if (c.name == "click") {
        // A name that finds no object, or an object without a UiButton, leaves no line in the
        // journal.
        if (GameObject* o = session.scene().Find(c.words.at(0)))
            if (const UiButton* b = o->GetComponent<UiButton>()) session.RecordClick(*b);
    } else if (c.name == "dispatch" || c.name == "teleport") {
        session.RecordInput(Joined(c));
    }
}
