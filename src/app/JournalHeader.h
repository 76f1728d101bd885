// The header of an input journal: the comment lines that say how the session
// started (game version, seed, options, window size, the saved keys as `prefs`
// shows them), written at its start and read back by --replay.
//
//   journal lines = MakeJournalHeader(options, session.PrefsJson());
//   std::ifstream in("bug.hfs");
//   JournalStart start = ReadJournalStart(in);   // JournalError when it is no journal
//   ApplyJournalStart(start, options);           // seed, native layer, assets, size
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppOptions.h"

struct JournalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JournalStart {
    std::string version;
    uint32_t seed = 1;
    NativeMode native = NativeMode::Manual;  // of the recorded session
    std::string assetDir;                    // empty: the default
    HttpMode http = HttpMode::Fake;          // of the recorded session
    std::string configUrl, regionUrl;        // as it was given (empty: none)
    int windowWidth = 0, windowHeight = 0;   // 0: recorded headless
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
};

// The running game's version: the build's text in `options` (with the commit it
// was built from), else the project's version number.
std::string GameVersion(const AppOptions& options);

std::vector<std::string> MakeJournalHeader(const AppOptions& options,
                                           const nlohmann::ordered_json& prefs);
// Reads the header lines at the start of `in` (and leaves `in` after them).
JournalStart ReadJournalStart(std::istream& in);
// The options a replay of this journal runs with: its seed and assets, fake
// HTTP with the recorded addresses (answered from the journal; an address
// that was empty under real HTTP fails at once again), the manual native layer (the journal brings
// every callback) unless the session had no host activity at all, and the recorded window size.
void ApplyJournalStart(const JournalStart& start, AppOptions& options);
