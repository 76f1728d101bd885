// The automation `state` object: the whole game at this frame, with the key
// names the protocol fixes (docs/automation.md).
#pragma once

#include <nlohmann/json.hpp>

class GameSession;

nlohmann::ordered_json BuildStateReport(GameSession& session);
