/*
 * Splits a script line into a command word and its arguments, and turns typed `dispatch` arguments
 * into values. ParseScriptLine takes one of three routes by command word: a verbatim body for
 * `respond` and `answer`, a text tail for `dispatch`, and plain blank-separated words for the
 * rest. It does not judge the words it returns. ParseDispatchValue does that for payloads, and
 * throws when a value is not used up to its last character.
 */
#include "app/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Removes a comment: `#` at the start of a word (so `s:#1` inside a text stays).
std::string StripComment(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

int ParseInt(const std::string& t) {
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first character it cannot use, so "12x" leaves p short of the end. A
    // leading plus and a value outside int's range are refused too.
    if (ec != std::errc{} || p != t.data() + t.size())
        throw std::invalid_argument("not a whole number: '" + t + "'");
    return v;
}

float ParseFloat(const std::string& t) {
    size_t used = 0;
    float v = 0;
    try {
        v = std::stof(t, &used);
    } catch (const std::exception&) {
        // stof throws when it finds no number or one out of range; zero used characters then fails
        // the test below.
        used = 0;
    }
    // Empty text needs its own test, since its size equals the zero in `used`. "nan" and "inf" do
    // parse, and are turned away by isfinite.
    if (used != t.size() || t.empty() || !std::isfinite(v))
        throw std::invalid_argument("not a number: '" + t + "'");
    return v;
}

}  // namespace

std::optional<ScriptCommand> ParseScriptLine(const std::string& text, int line) {
    std::string body = Trim(text);
    if (body.empty() || body[0] == '#') return std::nullopt;
    ScriptCommand cmd;
    cmd.line = line;
    const size_t sp = body.find_first_of(" \t");
    cmd.name = body.substr(0, sp);
    std::string rest = sp == std::string::npos ? std::string{} : Trim(body.substr(sp));

    // `respond KIND STATUS BODY`: the body is the rest of the line, verbatim
    // (`answer` too, its body quoted).
    if (cmd.name == "respond" || cmd.name == "answer") {
        std::istringstream in(rest);
        std::string kind, status;
        in >> kind >> status;
        // Missing parts stay empty strings, so these commands have three words in any case:
        // `respond config` gives "config", "" and "".
        cmd.words = {kind, status};
        std::string tail;
        // Read before any comment is stripped, so a body may contain " #".
        std::getline(in, tail);
        cmd.words.push_back(Trim(tail));
        return cmd;
    }
    // `dispatch NAME ... s:TEXT`: a text argument takes the rest of the line.
    if (cmd.name == "dispatch") {
        size_t i = 0;
        while (i < rest.size()) {
            while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
            if (i >= rest.size()) break;
            // Tested only at the start of a word, so in `a:s:b` it does not apply. The prefix is
            // kept for ParseDispatchValue.
            if (rest.compare(i, 2, "s:") == 0) {
                cmd.words.push_back(rest.substr(i));
                break;
            }
            const size_t end = rest.find_first_of(" \t", i);
            // For the last word `end` is npos, and substr cuts the huge count down to what is
            // left.
            cmd.words.push_back(rest.substr(i, end - i));
            i = end == std::string::npos ? rest.size() : end;
        }
        return cmd;
    }
    rest = Trim(StripComment(rest));
    std::istringstream in(rest);
    for (std::string w; in >> w;) cmd.words.push_back(w);
    return cmd;
}

DispatchValue ParseDispatchValue(const std::string& word) {
    if (word.size() < 2 || word[1] != ':')
        throw std::invalid_argument("argument '" + word + "' needs a type: i:, f:, b:, s: or v:");
    const std::string v = word.substr(2);
    switch (word[0]) {
        case 'i':
            return ParseInt(v);
        case 'f':
            return ParseFloat(v);
        case 'b':
            if (v == "true") return true;
            if (v == "false") return false;
            throw std::invalid_argument("b: takes true or false, not '" + v + "'");
        case 's':
            return v;
        case 'v': {
            std::istringstream in(v);
            std::string a, b, c, extra;
            // Three parts must be there and a fourth must not: "1,2" fails at the third read,
            // "1,2,3,4" at the last. An empty part, as in "1,,3", gets past here and is refused by
            // ParseFloat.
            if (!std::getline(in, a, ',') || !std::getline(in, b, ',') ||
                !std::getline(in, c, ',') || std::getline(in, extra, ','))
                throw std::invalid_argument("v: takes X,Y,Z, not '" + v + "'");
            return Vec3(ParseFloat(a), ParseFloat(b), ParseFloat(c));
        }
        default:
            throw std::invalid_argument("unknown argument type in '" + word + "'");
    }
}
