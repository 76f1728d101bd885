/*
 * Rebuilds the two saved dictionaries by searching the damaged text for intact members, then
 * adding what the stored level or skin implies.
 */
#include "core/SaveRecovery.h"

#include <regex>

#include "core/PlayerState.h"

namespace {

constexpr int kMaxStars = 3;

}  // namespace

std::map<int, int> SaveRecovery::MapStars(const std::string& text, int storedLevel) {
    std::map<int, int> stars;
    static const std::regex member(R"re("(\d{1,2})"\s*:\s*(\d))re");
    for (std::sregex_iterator it(text.begin(), text.end(), member), end; it != end; ++it) {
        const int map = std::stoi((*it)[1].str());
        const int count = std::stoi((*it)[2].str());
        if (map < 1 || map > PlayerState::mapLevMax || count < 1 || count > kMaxStars) continue;
        // A new entry starts at 0, so max also settles duplicates: "5":1 and "5":3 give 3.
        int& kept = stars[map];
        kept = std::max(kept, count);
    }
    // A stored level of 4 fills maps 1 to 3; try_emplace leaves counts found in the text alone,
    // and level 1 or less adds nothing.
    const int lastWon = std::min(storedLevel - 1, PlayerState::mapLevMax);
    for (int map = 1; map <= lastWon; ++map) stars.try_emplace(map, 1);
    return stars;
}

std::map<std::string, bool> SaveRecovery::Skins(const std::string& text, int skinInUse) {
    std::map<std::string, bool> skins;
    static const std::regex member(R"re("(\d{1,3})"\s*:\s*true)re");
    for (std::sregex_iterator it(text.begin(), text.end(), member), end; it != end; ++it)
        skins[(*it)[1].str()] = true;
    if (skinInUse > 0) skins[std::to_string(skinInUse)] = true;
    return skins;
}
