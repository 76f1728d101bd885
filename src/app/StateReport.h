// The automation `state` object: the whole game at this frame, with the key
// names the protocol fixes (docs/automation.md).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/MathTypes.h"

class GameSession;

nlohmann::ordered_json BuildStateReport(GameSession& session);
nlohmann::ordered_json Vec3Json(const Vec3& v);  // [x, y, z]
// The views of `state` that are shown, by their names there, comma-separated; "-" for none.
std::string OpenViewNames(GameSession& session);
