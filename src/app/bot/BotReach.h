// The reach check: for every map, the bot starts in the farmyard and drives
// into every shown cell, going from cell to cell through the gates and the
// cell graph, to show that no cell is walled off. A map is put on as the
// travel button does ("LoadingStartEvent", then "MapChgEvent"), and the car is
// put back in the farmyard, the same shortcut the teleport command gives.
//
//   BotReach reach(session);
//   nlohmann::ordered_json result = reach.Run(step);   // {"1": {"cells",...}, ...}
//
// `step` advances one frame (the caller measures it).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/bot/BotNavigator.h"
#include "app/bot/BotPilot.h"
#include "app/bot/BotRouter.h"
#include "app/bot/BotViews.h"

class GameSession;

class BotReach {
  public:
    using Step = std::function<void(bool duringBuild)>;

    explicit BotReach(GameSession& session);

    nlohmann::ordered_json Run(const Step& step, int firstMap = 1, int lastMap = 30);

  private:
    void PutOnMap(int map, const Step& step);
    // Drives until every cell was entered or each was tried; the cells never entered.
    std::vector<int> Tour(const Step& step);
    int NextCell(const std::vector<bool>& visited, const std::vector<bool>& given) const;
    void Frame(const Step& step, const Vec3* goal);

    GameSession& _session;
    BotNavigator _nav;
    BotRouter _router;
    BotPilot _pilot;
    BotViews _views;
};
