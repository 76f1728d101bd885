/*
 * Turns a resource path into file contents: the path is vetted as text first, then joined to the
 * root with each ending in turn until a regular file opens.
 */
#include "platform/scene/ResourceLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
bool IsSafe(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // Running while start <= size makes a trailing slash count: "a/" leaves an empty last part and
    // is refused, as is "a//b", while "LevelData/3" passes.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string part = path.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::optional<std::string> ResourceLoader::LoadText(const std::string& path) const {
    if (!IsSafe(path)) return std::nullopt;
    for (const char* ext : {"", ".json", ".txt"}) {
        const std::string file = _root + "/" + path + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}
