/*
 * Turns what came into the game (touches, keys, native callbacks, HTTP answers, clock values,
 * clicks) into single text lines that ParseScriptLine can split again. Where a command cannot
 * carry the values unchanged, the builder returns a comment line instead, so a journal line never
 * says something else than what happened. Numbers go through FloatText, and bodies that would
 * break a line go through QuoteText, which UnquoteText undoes. The functions share no state; their
 * tests for what fits must stay in step with how the parser trims, splits and strips comments.
 */
#include "app/JournalLines.h"

#include <cstdio>
#include <cstdlib>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeHttpClient.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/UiButton.h"
#include "scene/AdsReceiverPrefab.h"

namespace {

// The leading `#` makes ParseScriptLine return no command, so such a line stays readable in the
// journal without stopping a replay.
constexpr const char* kNotReplayable = "# not replayable: ";

// `respond` takes the body verbatim from the rest of its line, trimmed.
bool FitsOnOneLine(const std::string& body) {
    // The unsigned type matters: UTF-8 bytes of 0x80 and up would be negative as a signed char and
    // count as control bytes.
    for (const unsigned char c : body)
        if (c < 0x20 && c != '\t') return false;
    // front() and back() below need at least one character.
    if (body.empty()) return true;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // A blank at either end would be lost to the parser's trimming: " ok" would come back as "ok".
    return !blank(body.front()) && !blank(body.back());
}

// `native METHOD [ARG]` splits words and ends at a comment.
bool IsOneWord(const std::string& text) {
    // Only a leading `#` is a problem, as StripComment leaves one inside a word alone: "a#1"
    // survives, "#1" would vanish.
    if (!text.empty() && text[0] == '#') return false;
    for (const unsigned char c : text)
        if (c <= 0x20) return false;
    return true;
}

// Gives 0 to 15, or -1 for any other character, which UnquoteText takes as a malformed escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FloatText(float v) {
    char text[32];
    // Nine significant digits are enough for any finite float, so the loop ends on an exact text.
    // 0.1f stops at six digits as "0.1"; 16777216 needs eight, since six give 1.67772e+07, which
    // is 16777200.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) break;
    }
    return text;
}

std::string TouchLine(const TouchInput::RawInput& in) {
    using Kind = TouchInput::RawInput::Kind;
    // Finger 0 is left out, so "touch up" means finger 0 and "touch up 2" names its finger.
    const std::string finger = in.id == 0 ? "" : " " + std::to_string(in.id);
    const std::string at = FloatText(in.position.x) + " " + FloatText(in.position.y);
    switch (in.kind) {
        case Kind::Down:
            return "touch down " + at + finger;
        case Kind::Move:
            return "touch move " + at + finger;
        case Kind::Up:
            return "touch up" + finger;
        case Kind::Screen:
            return "screen " + at;
    }
    // Reached only when `kind` holds none of the values above.
    return std::string(kNotReplayable) + "touch";
}

std::string KeyLine(const KeyInput::RawInput& in) {
    switch (in.kind) {
        case KeyInput::RawInput::Kind::Down:
            return "key down " + in.key;
        case KeyInput::RawInput::Kind::Up:
            return "key up " + in.key;
        case KeyInput::RawInput::Kind::Stick:
            return "stick " + FloatText(in.stick.x) + " " + FloatText(in.stick.y);
    }
    return std::string(kNotReplayable) + "key";
}

std::string NativeLine(const NativeCallbacks::Report& r) {
    // The command names no object, so only calls to kAdReceiverObject can be written. An empty
    // argument is fine and is simply left off.
    if (r.objectName != kAdReceiverObject || !IsOneWord(r.methodName) ||
        (!r.arg.empty() && !IsOneWord(r.arg)))
        return kNotReplayable + ("native " + r.objectName + "." + r.methodName + " " + r.arg);
    return "native " + r.methodName + (r.arg.empty() ? "" : " " + r.arg);
}

std::string AnswerLine(const HttpRequest& request) {
    // The config test comes first, so an address that matches both counts as "config".
    const char* kind = FakeHttpClient::Matches(request.url(), "config")   ? "config"
                       : FakeHttpClient::Matches(request.url(), "region") ? "region"
                                                                          : nullptr;
    // No address: the request failed at once, and fails at once again in a replay.
    if (request.url().empty()) return "# no address: " + request.error();
    if (!kind) return kNotReplayable + ("answer of " + request.url());
    // A network error is written as status 0 with the error text in place of the body.
    const long status = request.isNetworkError() ? 0 : request.status();
    const std::string& body = request.isNetworkError() ? request.error() : request.body();
    const std::string head = std::string(kind) + " " + std::to_string(status) + " ";
    // Verbatim is tried first; a body with a line break, say, goes out as `answer` with the break
    // written as \n.
    if (FitsOnOneLine(body)) return "respond " + head + body;
    return "answer " + head + QuoteText(body);
}

std::string ClockLine(int64_t ms) {
    return "clock " + std::to_string(ms);
}

std::string ClickLine(const UiButton& button) {
    const GameObject& object = button.gameObject();
    const std::string path = object.Path();
    // A path lookup gives one object. If that is not this very button's object, replaying the
    // click would press something else.
    if (object.scene().Find(path) != &object)
        return kNotReplayable + ("click on " + path + ", which another object's path hides");
    return "click " + path;
}

std::string QuoteText(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // Four characters and the terminating zero: byte 0x01 becomes \x01.
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::optional<std::string> UnquoteText(const std::string& q) {
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (q.size() < 2 || q.front() != '"' || q.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < q.size(); ++i) {
        // QuoteText escapes each inner quote, so a bare one means the text was not made by it.
        if (q[i] == '"') return std::nullopt;
        if (q[i] != '\\') {
            out += q[i];
            continue;
        }
        // Steps onto the character after the backslash. If that is the closing quote, as in "a\",
        // the escape has nothing to stand for.
        if (++i + 1 >= q.size()) return std::nullopt;
        switch (q[i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Both digits must lie before the closing quote, so index i + 3 must still exist.
                // In "\x1f" i is 2 and the size 6, which just fits and gives 1 * 16 + 15 = 31.
                if (i + 3 >= q.size()) return std::nullopt;
                const int hi = HexDigit(q[i + 1]), lo = HexDigit(q[i + 2]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                // Skips the two digits; the loop's own step then moves on to the next character.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}
