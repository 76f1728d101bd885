/*
 * Plays a recorded journal back without a window. PrepareReplay reads the header, derives the
 * session's options from it and writes the saved keys into the data folder; only then does
 * RunReplay build the GameSession on that folder and feed the journal to the runner. The digests
 * the runner collects decide the exit code.
 */
#include "app/ReplayMode.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AutomationRunner.h"
#include "app/GameSession.h"
#include "platform/sqlite/DataFolderLock.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

std::string FreshReplayDir() {
    std::string pattern = (fs::temp_directory_path() / "hayfield-replay-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X's inside `pattern` itself, so the string
    // afterwards holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

json StoredKeys(const IPreferenceStore& store) {
    json out = json::object();
    for (const auto& entry : store.AllEntries())
        // Named apart: clang 14 (the asan preset) cannot capture a structured binding.
        std::visit([&out, &key = entry.first](const auto& v) { out[key] = v; }, entry.second);
    return out;
}

void FillStore(const std::string& dir, const json& prefs) {
    // Held until the function returns, so it covers both the comparison and the writes.
    const DataFolderLock lock(dir);  // not a folder a running game plays from
    SqlitePreferenceStore store(SqlitePreferenceStore::FileIn(dir));
    const json held = StoredKeys(store);
    // Equal contents need no write. Any other non-empty contents are refused before a single key
    // is touched.
    if (held == prefs) return;
    if (!held.empty())
        throw std::runtime_error("the data folder " + dir +
                                 " already holds other saved progress; a replay needs an empty "
                                 "folder (or leave out --data-dir)");
    for (const auto& [key, value] : prefs.items()) {
        // The stored type follows the json type: 2 becomes an int key, while 2.0 stays a float
        // key.
        if (value.is_number_integer())
            store.SetInt(key, value.get<int>());
        else if (value.is_number_float())
            store.SetFloat(key, value.get<float>());
        else if (value.is_string())
            store.SetString(key, value.get<std::string>());
        else
            throw JournalError("the journal's saved key " + key + " is neither number nor text");
    }
}

}  // namespace

ReplayPlan PrepareReplay(const AppOptions& given) {
    // `given.replay` must be set; it is dereferenced without a test.
    std::ifstream in(*given.replay);
    if (!in) throw std::runtime_error("cannot read the journal " + *given.replay);
    // The plan works on a copy of the options, so the caller's stay as they were.
    ReplayPlan plan{ReadJournalStart(in), given};
    // Another build may play the same inputs differently: worth knowing when it departs.
    if (plan.start.version != GameVersion(given))
        std::fprintf(stderr, "hayfield: the journal was recorded by version %s, this is %s\n",
                     plan.start.version.c_str(), GameVersion(given).c_str());
    ApplyJournalStart(plan.start, plan.options);
    if (!plan.options.dataDir) plan.options.dataDir = FreshReplayDir();
    fs::create_directories(*plan.options.dataDir);
    FillStore(*plan.options.dataDir, plan.start.prefs);
    return plan;
}

int RunReplay(const AppOptions& options) {
    const ReplayPlan plan = PrepareReplay(options);
    GameSession session(plan.options);
    AutomationRunner runner(session);
    // A new stream from the top of the file; the one PrepareReplay read the header from is gone.
    std::ifstream in(*options.replay);
    runner.Run(in, std::cout);
    std::cout << runner.digests().Summary().dump() << "\n";
    return runner.digests().departed() ? 1 : 0;
}
