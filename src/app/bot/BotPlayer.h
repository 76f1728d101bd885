// The built-in player: each frame it looks at the game as a player would and
// moves its finger or presses a button. It harvests the current map's grass,
// drives to the sale zone when the load is full, buys the upgrade it can best
// afford, takes the boosts offered by video (unless told not to), closes the views that cover the
// game, and travels to the next map once the map's third star is earned.
//
//   BotPlayer bot(session, {.maps = 3});
//   while (!bot.done()) { bot.Think(); session.StepFrames(1); }
//
// It drives only through the touch input and presses only the views' buttons.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "app/bot/BotHarvest.h"
#include "app/bot/BotNavigator.h"
#include "app/bot/BotPilot.h"
#include "app/bot/BotRouter.h"
#include "app/bot/BotViews.h"
#include "platform/base/MathTypes.h"

class GameSession;

enum class BotGoal { Harvest, Sell, Upgrade, Travel, Pickup };

struct BotPlan {
    int maps = 0;        // stop once this many maps have three stars (0: never)
    int startMap = 0;    // put the game on this map first, as the travel button does (0: as saved)
    bool noAds = false;  // refuse every video offer, as a player who never watches ads
};

class BotPlayer {
  public:
    BotPlayer(GameSession& session, BotPlan plan);

    void Think();  // before each frame
    bool done() const { return _done; }
    // Why the run ended early with no way on (empty while it did not).
    const std::string& gaveUp() const { return _gaveUp; }
    BotGoal goal() const { return _goal; }
    bool loading() const { return _loading; }
    // Game minutes from arriving on a map to its third star, by map.
    const std::map<int, double>& threeStarMinutes() const { return _threeStarMinutes; }

  private:
    void CloseNativeAds();
    bool WatchMap();
    bool HandleViews();
    void HandleUpgradePanel();
    void ChooseGoal();
    void Drive();
    void DriveTo(const Vec3& goal);
    bool Stuck();
    bool CutStalled();
    bool GivesUp();
    std::optional<Vec3> PickupInReach() const;
    int NeededPower() const;
    bool LastStarNear() const;
    int ThreeStarMaps() const;
    bool WantsTravel() const;
    Vec3 CarPos() const;
    Vec3 Heading() const;
    double Now() const;

    GameSession& _session;
    BotPlan _plan;
    BotNavigator _nav;
    BotRouter _router;
    BotPilot _pilot;
    BotViews _views;
    BotHarvest _harvest;
    BotGoal _goal = BotGoal::Harvest;
    bool _done = false;
    bool _loading = true;
    bool _wantsUpgrade = false;
    int _mapSeen = -1;        // map number the navigator was built for
    int _cellsSeen = -1;      // shown cells when it was built
    double _arrivedAt = 0.0;  // game seconds the current map was entered
    std::map<int, double> _threeStarMinutes;
    std::optional<BotView> _viewSeen;  // the covering view open since _viewSince
    double _viewSince = 0.0;
    bool _viewActed = false;  // its offer or travel button was pressed
    bool _startMapDone = false;
    // cutting watchdog
    int _cutSeen = -1;
    double _cutSince = 0.0;
    // giving up: cut count, load, money and map, and since when they stand still
    std::array<double, 4> _progressSeen{};
    double _progressSince = 0.0;
    std::string _gaveUp;
    // stuck detection
    Vec3 _lastPos{0.f};
    double _lastMoved = 0.0;
    double _backOffUntil = -1.0;
    Vec3 _backOffDir{0.f};
};
