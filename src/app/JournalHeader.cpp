/*
 * Writes a session's starting conditions as `#` lines at the head of a journal and reads them back
 * for a replay. MakeJournalHeader puts a key and its value on a line, ReadJournalStart matches the
 * keys it knows into a JournalStart, and ApplyJournalStart carries that over to the options,
 * replacing live services with ones that can be answered from the journal. The key names tie
 * writer and reader together, so a key changed in one must change in the other.
 */
#include "app/JournalHeader.h"

#include <cstdio>
#include <istream>
#include <sstream>

#ifndef HAYFIELD_VERSION
#define HAYFIELD_VERSION "unknown"
#endif

namespace {

const char* NativeName(NativeMode m) {
    switch (m) {
        case NativeMode::None:
            return "none";
        case NativeMode::Manual:
            return "manual";
        case NativeMode::Desktop:
            return "desktop";
    }
    return "manual";
}

// What a replay gives the native layer: none stays none (no host activity, videos
// grant at once); any other answered through the journal's `native` lines.
const char* ReplayNative(NativeMode m) {
    return m == NativeMode::None ? "none" : "manual";
}

// The options as the session ran with them, for people to read: ReadJournalStart skips this line
// and works from the separate keys. A 1280 by 720 window gives `--size 1280x720`, a headless run
// gives `--headless` instead.
std::string Options(const AppOptions& o) {
    std::string text = o.headless ? "--headless"
                                  : "--size " + std::to_string(o.windowWidth) + "x" +
                                        std::to_string(o.windowHeight);
    text += std::string(" --seed ") + std::to_string(o.seed) + " --native " + NativeName(o.native);
    text += o.http == HttpMode::Fake ? " --http fake" : " --http real";
    if (!o.configUrl.empty()) text += " --config-url " + o.configUrl;
    if (!o.regionUrl.empty()) text += " --region-url " + o.regionUrl;
    if (!o.assetDir.empty()) text += " --assets " + o.assetDir;
    return text;
}

// The options of a plain `--headless --script FILE` that replays the journal.
std::string ReplayOptions(const AppOptions& o) {
    // Unlike Options, this leaves out the window size and writes a desktop native layer as manual.
    std::string text = "--seed " + std::to_string(o.seed) + " --native " + ReplayNative(o.native);
    // Real HTTP with no addresses asks nothing and fails at once: the same again.
    if (o.http == HttpMode::Real && o.configUrl.empty() && o.regionUrl.empty())
        text += " --http real";
    if (!o.configUrl.empty()) text += " --config-url " + o.configUrl;
    if (!o.regionUrl.empty()) text += " --region-url " + o.regionUrl;
    if (!o.assetDir.empty()) text += " --assets " + o.assetDir;
    return text;
}

}  // namespace

// A version given in the options wins over the compiled one.
std::string GameVersion(const AppOptions& options) {
    return options.gameVersion.empty() ? HAYFIELD_VERSION : options.gameVersion;
}

std::vector<std::string> MakeJournalHeader(const AppOptions& o,
                                           const nlohmann::ordered_json& prefs) {
    std::vector<std::string> h = {
        "# hayfield input journal: `hayfield --headless --replay FILE` replays it",
        "# version " + GameVersion(o),
        "# seed " + std::to_string(o.seed),
        std::string("# native ") + NativeName(o.native),
        "# options " + Options(o),
        "# replay-options " + ReplayOptions(o),
        std::string("# http ") + (o.http == HttpMode::Fake ? "fake" : "real"),
    };
    // Empty values get no line, so the reader leaves those fields as they start.
    if (!o.configUrl.empty()) h.push_back("# config-url " + o.configUrl);
    if (!o.regionUrl.empty()) h.push_back("# region-url " + o.regionUrl);
    if (!o.assetDir.empty()) h.push_back("# assets " + o.assetDir);
    if (!o.headless)
        h.push_back("# window " + std::to_string(o.windowWidth) + "x" +
                    std::to_string(o.windowHeight));
    // Indent -1 keeps the JSON on one line, which the line-by-line reader depends on. Bytes that
    // are not valid UTF-8 become replacement characters, where the default handler would throw.
    h.push_back("# prefs " +
                prefs.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return h;
}

JournalStart ReadJournalStart(std::istream& in) {
    JournalStart start;
    bool sawVersion = false, sawPrefs = false;
    std::string line;
    // Peeking leaves the first line without a `#` unread, so the stream then stands at the first
    // command. Keys with no branch below are passed over.
    while (in.peek() == '#' && std::getline(in, line)) {
        std::istringstream words(line.substr(1));
        std::string key;
        words >> key;
        std::string value;
        // Takes the rest of the line once leading spaces are skipped, so a path or JSON with
        // spaces inside stays whole.
        std::getline(words >> std::ws, value);
        if (key == "version") {
            start.version = value;
            sawVersion = true;
        } else if (key == "seed") {
            try {
                start.seed = static_cast<uint32_t>(std::stoul(value));
            } catch (const std::exception&) {
                throw JournalError("the journal's seed is not a number: '" + value + "'");
            }
        } else if (key == "native") {
            if (value == "none")
                start.native = NativeMode::None;
            else if (value == "manual")
                start.native = NativeMode::Manual;
            else if (value == "desktop")
                start.native = NativeMode::Desktop;
            else
                throw JournalError("the journal's native layer is unknown: '" + value + "'");
        } else if (key == "http") {
            // A value other than `real` counts as fake.
            start.http = value == "real" ? HttpMode::Real : HttpMode::Fake;
        } else if (key == "config-url") {
            start.configUrl = value;
        } else if (key == "region-url") {
            start.regionUrl = value;
        } else if (key == "assets") {
            start.assetDir = value;
        } else if (key == "window") {
            if (std::sscanf(value.c_str(), "%dx%d", &start.windowWidth, &start.windowHeight) != 2)
                throw JournalError("the journal's window size is not WxH: '" + value + "'");
        } else if (key == "prefs") {
            // With exceptions off, bad text yields a discarded value. That is not an object
            // either, so one test catches both broken JSON and, say, an array.
            start.prefs = nlohmann::ordered_json::parse(value, nullptr, false);
            if (!start.prefs.is_object())
                throw JournalError("the journal's saved keys are not a JSON object");
            sawPrefs = true;
        }
    }
    // Only these two lines are required; a journal without the others keeps the starting values of
    // JournalStart.
    if (!sawVersion || !sawPrefs)
        throw JournalError(
            "not an input journal: its header needs '# version' and '# prefs' lines "
            "(record one with --record FILE)");
    return start;
}

void ApplyJournalStart(const JournalStart& start, AppOptions& o) {
    o.seed = start.seed;
    // A replay gets its answers from the journal, so HTTP is fake even when the recording used
    // real requests; standInHosts keeps which of the two it was.
    o.http = HttpMode::Fake;
    o.configUrl = start.configUrl;
    o.regionUrl = start.regionUrl;
    o.standInHosts = start.http == HttpMode::Fake;
    o.native = start.native == NativeMode::None ? NativeMode::None : NativeMode::Manual;
    // An asset folder already set in the options wins over the recorded one.
    if (!start.assetDir.empty() && o.assetDir.empty()) o.assetDir = start.assetDir;
    // A headless recording writes no window line; without a positive width the options keep their
    // own size.
    if (start.windowWidth > 0) {
        o.windowWidth = start.windowWidth;
        o.windowHeight = start.windowHeight;
    }
}
