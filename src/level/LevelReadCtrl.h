// Finds the level asset of a map number: "LevelData/" + number under assets/.
//
//   std::optional<LevelInfoData> data = LevelReadCtrl::getFiles(scene, 7);
//   if (!data) return;   // no such map, or a broken file: nothing changes
//
// A missing asset and one that is not a valid map are both "no map"; the
// broken one also gets one log line naming the asset and what is wrong.
#pragma once

#include <optional>
#include <string>

#include "level/LevelInfoData.h"

class Scene;

class LevelReadCtrl {
  public:
    static std::optional<LevelInfoData> getFiles(Scene& scene, int level_);
    static std::string AssetPath(int level_) { return "LevelData/" + std::to_string(level_); }
};
