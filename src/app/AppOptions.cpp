/*
 * Turns the argument words into an AppOptions in one left-to-right pass, then checks the
 * combination and fills in the headless defaults. The helpers take the value that follows an
 * option and parse it, and each reports bad input by throwing OptionError, so a caller gets either
 * a complete result or a message. Rules that involve two options wait until the pass is over,
 * which makes the order on the command line irrelevant to them.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace {

// Advances the caller's index onto the value, so the loop's own increment then steps past it. The
// value is taken as it stands, even if it looks like an option: "--script --bot" makes "--bot" the
// script path.
std::string Need(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size()) throw OptionError("option " + args[i] + " needs a value");
    return args[++i];
}

long long ParseInteger(const std::string& option, const std::string& text, long long lo,
                       long long hi) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Three ways to fail share one message: no digits or too large for long long (ec), leftover
    // characters (p stops short, as in "12x"), and a number outside lo..hi, both ends of which are
    // allowed.
    if (ec != std::errc{} || p != text.data() + text.size() || v < lo || v > hi)
        throw OptionError(option + " takes a whole number from " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ", not '" + text + "'");
    return v;
}

double ParsePositive(const std::string& option, const std::string& text) {
    // stod throws on text that is no number or is out of range; the empty catch lets those cases
    // fall through to the same OptionError as zero, negatives and trailing text ("10m" uses 2 of 3
    // characters).
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used == text.size() && v > 0) return v;
    } catch (const std::exception&) {
    }
    throw OptionError(option + " takes a positive number, not '" + text + "'");
}

void ParseSize(const std::string& text, AppOptions& o) {
    // Splits at the first x: "540x960" gives "540" and "960". A missing side or a second x fails
    // in ParseInteger, as "" or "960x2" is not a whole number.
    const size_t x = text.find('x');
    if (x == std::string::npos) throw OptionError("--size takes WxH, for example 540x960");
    o.windowWidth = static_cast<int>(ParseInteger("--size", text.substr(0, x), 64, 8192));
    o.windowHeight = static_cast<int>(ParseInteger("--size", text.substr(x + 1), 64, 8192));
}

}  // namespace

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    // Remember whether the user chose a mode, since a typed "--http real" leaves the same value in
    // o.http as the default does.
    bool httpSet = false, nativeSet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's name after Need moves i, so error messages name the option
        // and not its value.
        const std::string& a = args[i];
        if (a == "--headless")
            o.headless = true;
        else if (a == "--script")
            o.script = Need(args, i);
        else if (a == "--bot")
            o.bot = true;
        else if (a == "--minutes")
            o.botMinutes = ParsePositive(a, Need(args, i));
        else if (a == "--data-dir")
            o.dataDir = Need(args, i);
        else if (a == "--seed")
            o.seed = static_cast<uint32_t>(ParseInteger(a, Need(args, i), 0, 4294967295LL));
        else if (a == "--http") {
            const std::string v = Need(args, i);
            if (v != "fake" && v != "real") throw OptionError("--http takes fake or real");
            o.http = v == "fake" ? HttpMode::Fake : HttpMode::Real;
            httpSet = true;
        } else if (a == "--native") {
            const std::string v = Need(args, i);
            if (v == "none")
                o.native = NativeMode::None;
            else if (v == "manual")
                o.native = NativeMode::Manual;
            else if (v == "desktop")
                o.native = NativeMode::Desktop;
            else
                throw OptionError("--native takes none, manual or desktop");
            nativeSet = true;
        } else if (a == "--config-url")
            o.configUrl = Need(args, i);
        else if (a == "--region-url")
            o.regionUrl = Need(args, i);
        else if (a == "--ca-file")
            o.caFile = Need(args, i);
        else if (a == "--assets")
            o.assetDir = Need(args, i);
        else if (a == "--size")
            ParseSize(Need(args, i), o);
        else if (a == "--screenshot")
            o.screenshot = Need(args, i);
        else if (a == "--frames")
            o.screenshotFrames = static_cast<int>(ParseInteger(a, Need(args, i), 1, 1000000));
        else if (a == "--map")
            o.startMap = static_cast<int>(ParseInteger(a, Need(args, i), 1, 30));
        else if (a == "--maps")
            o.botMaps = static_cast<int>(ParseInteger(a, Need(args, i), 1, 30));
        else if (a == "--record")
            o.record = Need(args, i);
        else if (a == "--replay")
            o.replay = Need(args, i);
        else if (a == "--frame-log")
            o.frameLog = Need(args, i);
        else if (a == "--reach")
            o.botReach = true;
        else if (a == "--no-ads")
            o.botNoAds = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else
            throw OptionError("unknown option '" + a + "' (see --help)");
    }
    // A replay, a script and the bot would each drive the session.
    if (o.replay && o.script) throw OptionError("--replay and --script: give one of them");
    if (o.replay && o.bot) throw OptionError("--replay and --bot: give one of them");
    // The bot presses its buttons past the journal; a recording of it would not replay.
    if (o.record && o.bot) throw OptionError("--record does not record the bot; record a script");
    // Help and version are exempt because they need nothing to drive the game.
    if (o.headless && !o.script && !o.bot && !o.replay && !o.help && !o.version)
        throw OptionError("--headless needs --script FILE|-, --replay FILE or --bot");
    // Only modes not given explicitly are replaced, so "--headless --http real" keeps real HTTP.
    if (o.headless) {
        if (!httpSet) o.http = HttpMode::Fake;
        if (!nativeSet) o.native = NativeMode::Manual;
    }
    return o;
}

std::string AppUsage() {
    return "usage: hayfield [--size WxH] [--data-dir DIR] [--record FILE]\n"
           "       hayfield --replay FILE [--data-dir DIR]   (the window plays a journal back)\n"
           "       hayfield --headless --script FILE|- [--record FILE] [options]\n"
           "       hayfield --headless --replay FILE [--data-dir DIR]\n"
           "       hayfield --headless --bot [--minutes M] [--map N] [--maps N] [--reach] "
           "[--no-ads] [options]\n"
           "       hayfield --screenshot FILE [--frames N] [options]\n"
           "options: --data-dir DIR  --seed N  --http fake|real  --config-url URL\n"
           "         --region-url URL  --ca-file FILE  --native none|manual|desktop\n"
           "         --assets DIR  --frame-log FILE (window: each frame's time)\n"
           "       hayfield --version | --help\n";
}
