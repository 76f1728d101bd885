// What a damaged saved dictionary still proves, so that a few flipped bytes in
// the save do not cost the player every star or skin.
//
//   auto stars = SaveRecovery::MapStars(text, storedLevel);   // for "mapInfoGet"
//   auto skins = SaveRecovery::Skins(text, skinInUse);        // for "skinGet"
//
// Map stars: every member the text still shows as "N":S (a map 1..30 and 1..3
// stars) is kept; every other map below the stored level gets one star,
// because a map unlocks the next one only once it has its first star. Skins:
// every member still shown as "N":true, and the skin in use, which the player
// can only have chosen after buying it.
#pragma once

#include <map>
#include <string>

namespace SaveRecovery {

std::map<int, int> MapStars(const std::string& text, int storedLevel);
std::map<std::string, bool> Skins(const std::string& text, int skinInUse);

}  // namespace SaveRecovery
