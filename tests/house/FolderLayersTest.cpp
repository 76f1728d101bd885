// The game's folders stand in layers: a folder includes only the folders below
// it, so each can be read, tested and changed without the ones above. Every
// folder may use the runtime (platform/); the runtime uses no game folder.
//
//   core      the bus, the progress store, the catalogue, the configuration
//   ads       -> core
//   level     -> core, ads (the loading view asks for the banner)
//   car       -> level, core
//   farmyard  -> car, level, core
//   hud       -> car, ads, core (the debug panel tunes the car's speed)
//   scene     assembles all of them; app runs the scene
//
// A new include that breaks a rule fails here with the file, the line and the
// rule, so the fix (an interface in the lower folder, or the code moved down)
// is plain.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::map<std::string, std::set<std::string>> kAllowed = {
    {"platform", {}},
    {"core", {}},
    {"ads", {"core"}},
    {"level", {"core", "ads"}},
    {"car", {"level", "core"}},
    {"farmyard", {"car", "level", "core"}},
    {"hud", {"car", "ads", "core"}},
    {"scene", {"core", "ads", "level", "car", "farmyard", "hud"}},
    {"app", {"core", "ads", "level", "car", "farmyard", "hud", "scene"}},
};

struct Breach {
    std::string file;
    int line;
    std::string target;
};

std::vector<Breach> BreachesOf(const std::string& folder) {
    const std::regex include(R"re(^\s*#\s*include\s+"([a-z]+)/)re");
    const fs::path root = fs::path(HAYFIELD_SOURCE_DIR) / "src" / folder;
    std::vector<Breach> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string target = m[1];
            if (target == folder || target == "platform") continue;
            if (!kAllowed.at(folder).count(target))
                found.push_back(
                    {fs::relative(entry.path(), HAYFIELD_SOURCE_DIR).string(), n, target});
        }
    }
    return found;
}

}  // namespace

TEST(FolderLayers, EveryFolderIncludesOnlyTheFoldersBelowIt) {
    for (const auto& [folder, allowed] : kAllowed) {
        for (const Breach& b : BreachesOf(folder)) {
            std::string rule;
            for (const auto& a : allowed) rule += " " + a;
            ADD_FAILURE() << b.file << ":" << b.line << " includes " << b.target << "/, but "
                          << folder << "/ may include only platform/" << rule
                          << " (put an interface in the lower folder, or move the code down)";
        }
    }
}

TEST(FolderLayers, EverySourceFolderHasARule) {
    for (const auto& entry : fs::directory_iterator(fs::path(HAYFIELD_SOURCE_DIR) / "src")) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(kAllowed.count(entry.path().filename().string()))
            << entry.path().filename() << " has no layer rule in this test";
    }
}
