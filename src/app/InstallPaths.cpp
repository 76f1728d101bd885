/*
 * Works out the install prefix from the binary's path and accepts its share folder only when level
 * data is there; otherwise both paths stay empty.
 */
#include "app/InstallPaths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string RunningBinary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

InstallPaths FindInstallPaths(const std::string& binary) {
    InstallPaths paths;
    if (binary.empty()) return paths;
    const fs::path share = fs::path(binary).parent_path().parent_path() / "share" / "hayfield";
    // With an error code, a missing or unreadable folder counts as absent instead of throwing.
    std::error_code ec;
    // The level assets decide: a share folder without them is someone else's.
    if (!fs::is_directory(share / "assets" / "LevelData", ec)) return paths;
    paths.assetDir = (share / "assets").string();
    if (fs::is_regular_file(share / "fonts" / "HayfieldSans.otf", ec))
        paths.fontFile = (share / "fonts" / "HayfieldSans.otf").string();
    return paths;
}
