// Command-line options of the hayfield program (window, headless script, bot).
//
//   AppOptions o = ParseAppOptions(argc, argv);   // throws OptionError with a clear message
//
// Defaults follow the automation protocol: headless runs use fake HTTP, the
// manual native layer and a fresh temporary data folder.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class HttpMode { Fake, Real };
enum class NativeMode { None, Manual, Desktop };

struct AppOptions {
    bool headless = false;
    std::optional<std::string> script;  // file path, or "-" for stdin
    bool bot = false;
    double botMinutes = 10.0;  // game minutes the bot plays
    std::optional<std::string> dataDir;
    uint32_t seed = 1;
    HttpMode http = HttpMode::Real;
    NativeMode native = NativeMode::Desktop;
    std::string configUrl;  // empty: no request, built-in defaults apply
    std::string regionUrl;
    std::string caFile;
    // Fake HTTP sends an empty address to a stand-in host that waits for `respond`;
    // off (a replay of a session that had no hosts): it fails at once, as real HTTP does.
    bool standInHosts = true;
    std::string assetDir;  // empty: the installed assets, else the assets/ of the source tree
    std::string fontFile;  // empty: the font the build cut (set from the install, not an option)
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::string> screenshot;  // --screenshot FILE (offscreen)
    int screenshotFrames = 120;
    int startMap = 0;       // --map N: bot starts on map N (0 = as saved)
    int botMaps = 0;        // --maps N: the bot stops once N maps have three stars (0: never)
    bool botReach = false;  // --reach: the bot drives to every cell of all thirty maps
    bool botNoAds = false;  // --no-ads: the bot refuses every video
    std::optional<std::string> record;    // --record FILE: the input journal of this session
    std::optional<std::string> replay;    // --replay FILE: a recorded journal, played back
    std::optional<std::string> frameLog;  // --frame-log FILE: the window's time for each frame
    bool help = false;
    bool version = false;     // --version
    std::string gameVersion;  // the build's version text (set by main, not an option)
};

AppOptions ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
