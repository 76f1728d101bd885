/*
 * Runs a text script against a game session, with at most one line of JSON in answer to each line
 * read. RunLine() parses the text, Execute() looks up the handler by command name, and the handler
 * checks its words, acts on the session or its scene and returns the answer. A standard exception
 * from a handler becomes an error answer with the line number, so the script goes on. Commands
 * that succeed are passed to RecordCommand(). The session is only referred to and must outlive the
 * runner.
 */
#include "app/AutomationRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/DispatchBridge.h"
#include "app/GameSession.h"
#include "app/JournalCommands.h"
#include "app/StateReport.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

using json = nlohmann::ordered_json;

namespace {

// 2160000 frames at 60 a second. Commands that take seconds divide it by 60, which gives a limit
// of 36000.
constexpr int kMaxFramesPerCommand = 60 * 60 * 60 * 10;  // ten game hours

// Its text reaches the script's reader as the "error" member of the answer.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The count leaves out the command's own name: "frames 10" has one word.
void NeedWords(const ScriptCommand& c, size_t count, const char* usage) {
    if (c.words.size() != count) throw CommandError(std::string("usage: ") + usage);
}

double Number(const std::string& text, const char* what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Trailing text is refused, as in "5x", where one of two characters is used. std::stod also
    // reads "inf" and "nan", which the finite test keeps out.
    if (used != text.size() || !std::isfinite(v))
        throw CommandError(std::string(what) + " must be a number, not '" + text + "'");
    return v;
}

// Judged by value and not by spelling: "2.0" gives 2, while "2.5" is refused because its floor is
// 2. The upper limit fits an int, so the cast below loses nothing.
int WholeNumber(const std::string& text, const char* what) {
    const double v = Number(text, what);
    if (v != std::floor(v) || v < 0 || v > kMaxFramesPerCommand)
        throw CommandError(std::string(what) + " must be a whole number from 0 to " +
                           std::to_string(kMaxFramesPerCommand));
    return static_cast<int>(v);
}

// One or two digits, which also means that std::stoi cannot fail or overflow on an accepted text.
bool IsFinger(const std::string& text) {
    return !text.empty() && text.size() <= 2 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

AutomationRunner::AutomationRunner(GameSession& session) : _session(session) {
    // Frame 0 is the launch state: every Start has run, as on the first frame,
    // so the first `state` sees the loading screen alone, not every view open.
    _session.scene().Start();
    // Wraps a member function as a handler. The handlers keep `this`, so the runner has to stay at
    // the address where it was built.
    auto bind = [this](json (AutomationRunner::*m)(const ScriptCommand&)) {
        return [this, m](const ScriptCommand& c) { return (this->*m)(c); };
    };
    _handlers = {
        {"frames", bind(&AutomationRunner::Frames)},
        {"seconds", bind(&AutomationRunner::Seconds)},
        {"touch", bind(&AutomationRunner::Touch)},
        {"drive", bind(&AutomationRunner::Drive)},
        {"state", bind(&AutomationRunner::State)},
        {"object", bind(&AutomationRunner::Object)},
        {"click", bind(&AutomationRunner::Click)},
        {"dispatch", bind(&AutomationRunner::Dispatch)},
        {"native", bind(&AutomationRunner::Native)},
        {"nativecalls", bind(&AutomationRunner::NativeCalls)},
        {"respond", bind(&AutomationRunner::Respond)},
        {"teleport", bind(&AutomationRunner::Teleport)},
        {"prefs", bind(&AutomationRunner::Prefs)},
        {"log", bind(&AutomationRunner::LogLines)},
        {"screenshot", bind(&AutomationRunner::Screenshot)},
        {"texts", bind(&AutomationRunner::Texts)},
        {"sounds", bind(&AutomationRunner::Sounds)},
        {"key", bind(&AutomationRunner::Key)},
        {"app", bind(&AutomationRunner::App)},
    };
    // Comes after the table is assigned, because that assignment would wipe out commands added
    // earlier.
    AddJournalCommands(*this, _session);
}

// A name that is already taken gets the new handler in place of the old one.
void AutomationRunner::AddCommand(std::string name, Handler handler) {
    _handlers[std::move(name)] = std::move(handler);
}

// Lines are numbered from 1, and those without an answer count too, so the number in an error
// matches the script.
void AutomationRunner::Run(std::istream& in, std::ostream& out) {
    std::string text;
    int line = 0;
    while (std::getline(in, text)) RunLine(text, ++line, out);
}

void AutomationRunner::RunLine(const std::string& text, int line, std::ostream& out) {
    const auto cmd = ParseScriptLine(text, line);
    // A line that holds no command goes to the digests instead, which may answer it or stay
    // silent.
    std::optional<json> answer = cmd ? Execute(*cmd) : _digests.Comment(text, line);
    if (!answer) return;
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, since dump() would
    // otherwise throw here, outside the try block of Execute().
    out << answer->dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
    // Lets a program that drives the game through a pipe read each answer before it sends the next
    // command.
    out.flush();
}

json AutomationRunner::Execute(const ScriptCommand& cmd) {
    const auto it = _handlers.find(cmd.name);
    try {
        // Thrown inside the try block, so an unknown name is answered like any other failed
        // command.
        if (it == _handlers.end()) throw CommandError("unknown command '" + cmd.name + "'");
        json answer = it->second(cmd);
        // Reached only when the handler returned, so a command that failed is not recorded. If
        // recording itself throws, the answer is an error although the command has already taken
        // effect.
        RecordCommand(_session, cmd);
        return answer;
    } catch (const std::exception& e) {
        return json{{"error", e.what()}, {"line", cmd.line}};
    }
}

json AutomationRunner::Frames(const ScriptCommand& c) {
    NeedWords(c, 1, "frames N");
    _session.StepFrames(WholeNumber(c.words[0], "N"));
    return json{{"frame", _session.scene().frameCount()}, {"time", _session.scene().time()}};
}

json AutomationRunner::Seconds(const ScriptCommand& c) {
    NeedWords(c, 1, "seconds S");
    const double s = Number(c.words[0], "S");
    // Fractions are welcome here, unlike in "frames"; only the range is limited.
    if (s < 0 || s > kMaxFramesPerCommand / 60.0) throw CommandError("S is out of range");
    _session.StepSeconds(s);
    return json{{"frame", _session.scene().frameCount()}, {"time", _session.scene().time()}};
}

json AutomationRunner::Touch(const ScriptCommand& c) {
    if (c.words.empty())
        throw CommandError("usage: touch down X Y [F] | touch move X Y [F] | touch up [F]");
    TouchInput& touch = _session.scene().touch();
    const std::string& what = c.words[0];
    // An optional last word names the finger (0, the default, is the mouse's).
    const size_t words = what == "up" ? 1 : 3;
    if (c.words.size() == words + 1 && !IsFinger(c.words.back()))
        throw CommandError("a finger is a whole number from 0 to 99, not '" + c.words.back() + "'");
    const int finger = c.words.size() == words + 1 ? std::stoi(c.words.back()) : 0;
    if (what == "up") {
        if (c.words.size() > 2) throw CommandError("usage: touch up [F]");
        touch.FingerUp(finger);
        return json{{"touch", "up"}};
    }
    // An unknown action was counted like "down" above, so it is turned away here before its
    // coordinates are read.
    if (what != "down" && what != "move") throw CommandError("touch takes down, move or up");
    if (c.words.size() != 3 && c.words.size() != 4)
        throw CommandError("usage: touch down|move X Y [F]");
    const Vec2 p(static_cast<float>(Number(c.words[1], "X")),
                 static_cast<float>(Number(c.words[2], "Y")));
    if (what == "down")
        touch.FingerDown(finger, p);
    else
        touch.FingerMove(finger, p);
    return json{{"touch", what}, {"x", p.x}, {"y", p.y}};
}

// DX and DY may be any finite numbers; no length is checked or scaled here. S has the same limit
// as in "seconds".
json AutomationRunner::Drive(const ScriptCommand& c) {
    NeedWords(c, 3, "drive DX DY S");
    const float dx = static_cast<float>(Number(c.words[0], "DX"));
    const float dy = static_cast<float>(Number(c.words[1], "DY"));
    const double s = Number(c.words[2], "S");
    if (s < 0 || s > kMaxFramesPerCommand / 60.0) throw CommandError("S is out of range");
    _session.Drive(Vec2(dx, dy), s);
    return json{{"frame", _session.scene().frameCount()}, {"time", _session.scene().time()}};
}

json AutomationRunner::Object(const ScriptCommand& c) {
    NeedWords(c, 1, "object PATH");
    GameObject* o = _session.scene().Find(c.words[0]);
    if (!o) throw CommandError("no object at '" + c.words[0] + "'");
    // The last three members start as null and are filled in below if the object has the
    // component, so the answer has the same keys for any object.
    json out{{"path", c.words[0]},
             {"active", o->activeSelf()},
             {"activeInHierarchy", o->activeInHierarchy()},
             {"position", Vec3Json(o->transform().position())},
             {"text", nullptr},
             {"fill", nullptr},
             {"interactable", nullptr}};
    if (auto* l = o->GetComponent<UiLabel>()) out["text"] = l->text();
    if (auto* i = o->GetComponent<UiImage>()) out["fill"] = i->fillAmount();
    if (auto* b = o->GetComponent<UiButton>()) out["interactable"] = b->interactable();
    return out;
}

// The tests go from the path to the button's state, each with its own message, so a script can
// tell a wrong path from a button that is hidden or disabled.
json AutomationRunner::Click(const ScriptCommand& c) {
    NeedWords(c, 1, "click PATH");
    GameObject* o = _session.scene().Find(c.words[0]);
    if (!o) throw CommandError("no object at '" + c.words[0] + "'");
    auto* b = o->GetComponent<UiButton>();
    if (!b) throw CommandError("'" + c.words[0] + "' is not a button");
    if (!o->activeInHierarchy()) throw CommandError("'" + c.words[0] + "' is not active");
    if (!b->interactable()) throw CommandError("'" + c.words[0] + "' is not interactable");
    if (!b->Click()) throw CommandError("'" + c.words[0] + "' refused the click");
    return json{{"clicked", c.words[0]}};
}

json AutomationRunner::Dispatch(const ScriptCommand& c) {
    if (c.words.empty()) throw CommandError("usage: dispatch NAME [ARG...]");
    // The name and three values make four words.
    if (c.words.size() > 4) throw CommandError("dispatch takes at most three values");
    std::vector<DispatchValue> values;
    // All values are parsed before anything is raised. One that cannot be read throws, and no
    // listener sees a half-read event.
    for (size_t i = 1; i < c.words.size(); ++i) values.push_back(ParseDispatchValue(c.words[i]));
    DispatchOnBus(c.words[0], values);
    return json{{"dispatched", c.words[0]}, {"args", values.size()}};
}

json AutomationRunner::Native(const ScriptCommand& c) {
    if (c.words.empty() || c.words.size() > 2) throw CommandError("usage: native METHOD [ARG]");
    // A missing argument is delivered as empty text, and the answer shows it that way.
    const std::string arg = c.words.size() == 2 ? c.words[1] : std::string{};
    _session.DeliverNative(c.words[0], arg);
    return json{{"native", c.words[0]}, {"arg", arg}};
}

json AutomationRunner::NativeCalls(const ScriptCommand& c) {
    NeedWords(c, 0, "nativecalls");
    return _session.TakeNativeCalls();
}

json AutomationRunner::Respond(const ScriptCommand& c) {
    NeedWords(c, 3, "respond config|region STATUS BODY");
    const std::string& kind = c.words[0];
    // Tested before the status is read, so a wrong kind is what gets reported when both are wrong.
    if (kind != "config" && kind != "region") throw CommandError("respond takes config or region");
    const int status = WholeNumber(c.words[1], "STATUS");
    _session.Respond(kind, status, c.words[2]);
    return json{{"responded", kind}, {"status", status}};
}

json AutomationRunner::Teleport(const ScriptCommand& c) {
    NeedWords(c, 2, "teleport X Z");
    const float x = static_cast<float>(Number(c.words[0], "X"));
    const float z = static_cast<float>(Number(c.words[1], "Z"));
    _session.Teleport(x, z);
    // The middle value is a fixed 0.0 that fills the height, for which the command takes no word.
    return json{{"teleport", json::array({x, 0.0, z})}};
}

json AutomationRunner::Prefs(const ScriptCommand& c) {
    NeedWords(c, 0, "prefs");
    return json{{"prefs", _session.PrefsJson()}};
}

json AutomationRunner::LogLines(const ScriptCommand& c) {
    NeedWords(c, 0, "log");
    const Log& log = _session.scene().log();
    json out{{"log", _session.scene().log().TakeLines()}};
    if (log.dropped() > 0) out["dropped"] = log.dropped();  // oldest lines the log let go
    return out;
}

json AutomationRunner::State(const ScriptCommand& c) {
    NeedWords(c, 0, "state");
    return BuildStateReport(_session);
}

json AutomationRunner::Screenshot(const ScriptCommand& c) {
    NeedWords(c, 1, "screenshot FILE");
    // The answer follows the call, so an exception from it is reported as an error and not as a
    // screenshot.
    _session.Screenshot(c.words[0]);
    return json{{"screenshot", c.words[0]}};
}

// Collects the labels a player could read now: enabled, active in the scene and not empty. Equal
// texts are listed as often as they occur.
json AutomationRunner::Texts(const ScriptCommand& c) {
    NeedWords(c, 0, "texts");
    json texts = json::array();
    std::vector<UiLabel*> labels;
    for (GameObject* root : _session.scene().roots()) {
        if (!root->activeSelf()) continue;
        // The vector is shared by all roots; without clearing it, labels of an earlier root could
        // be listed again.
        labels.clear();
        root->GetComponentsInChildren(labels);  // active ones only
        for (UiLabel* label : labels)
            if (label->isActiveAndEnabled() && !label->text().empty())
                texts.push_back(label->text());
    }
    return json{{"texts", texts}};
}

json AutomationRunner::Sounds(const ScriptCommand& c) {
    NeedWords(c, 0, "sounds");
    return _session.TakeSounds();
}

json AutomationRunner::Key(const ScriptCommand& c) {
    NeedWords(c, 2, "key down|up NAME");
    const std::string& what = c.words[0];
    // Tested first, so that the branch below can treat anything but "down" as "up".
    if (what != "down" && what != "up") throw CommandError("key takes down or up");
    if (what == "down")
        _session.KeyDown(c.words[1]);
    else
        _session.KeyUp(c.words[1]);
    return json{{"key", c.words[1]}, {"down", what == "down"}};
}

json AutomationRunner::App(const ScriptCommand& c) {
    NeedWords(c, 1, "app background|foreground");
    const std::string& what = c.words[0];
    if (what != "background" && what != "foreground")
        throw CommandError("app takes background or foreground");
    _session.SetAppForeground(what == "foreground");
    // "paused" is read after the change, so it shows the session's state as the command left it.
    return json{{"app", what}, {"paused", _session.paused()}};
}
