/*
 * Loads a map's text by number and parses it; the parser fills fault only for a text that loaded,
 * so a missing asset returns before the refusal line.
 */
#include "level/LevelReadCtrl.h"

#include "platform/scene/Scene.h"

std::optional<LevelInfoData> LevelReadCtrl::getFiles(Scene& scene, int level_) {
    scene.log().Write("getInfo-------" + std::to_string(level_));
    const std::string path = AssetPath(level_);
    const auto text = scene.resources().LoadText(path);
    if (!text) return std::nullopt;
    std::string fault;
    auto data = LevelInfoData::FromJson(*text, fault);
    if (!data) scene.log().Write("--level--: " + path + " refused: " + fault);
    return data;
}
