/*
 * Drives the car into the cells of one map after another and records as JSON which were never
 * entered. Run has PutOnMap switch the game and refresh the navigator, then Tour keeps asking
 * NextCell for a target and steers there until none is left. Driving and waiting both go through
 * Frame, which deals with covering views, sets the touch and then calls the caller's step. The
 * waits end on scene time, so step has to advance the scene.
 */
#include "app/bot/BotReach.h"

#include <limits>

#include "app/GameSession.h"
#include "app/bot/BotGeometry.h"
#include "core/GameEvents.h"
#include "level/LevelMapCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/CarSceneValues.h"
#include "scene/FarmScene.h"

using bot_geometry::Ground;

namespace {

constexpr double kCellTrySeconds = 90.0;  // game seconds to get into the next cell
constexpr double kBuildSeconds = 30.0;    // game seconds a map build may take at most
constexpr int kSettleFrames = 30;         // frames after the loading screen closes

}  // namespace

BotReach::BotReach(GameSession& session)
    : _session(session),
      _nav(*session.farm().map),
      _router(_nav),
      _pilot(session.scene().touch(), *session.farm().car.move),
      _views(session.scene()) {}

// A covered frame or a null goal lifts the finger. The step comes last so that its frame sees this
// touch, and its flag is true for an open panel as well as for the loading screen.
void BotReach::Frame(const Step& step, const Vec3* goal) {
    BotView open;
    const bool panel = _views.AnyPanelOpen(open);
    const bool covered = _views.Open(BotView::Loading) || panel;
    if (panel) _views.Close(open);
    if (covered || !goal) {
        _pilot.Release();
    } else {
        const Vec3 car = Ground(_session.farm().car.root->transform().position());
        _pilot.Steer(_router.Next(car, *goal) - car);
    }
    step(covered);
}

// Both waits share one deadline, so a slow first wait shortens the second; when time runs out the
// switch goes on regardless.
void BotReach::PutOnMap(int map, const Step& step) {
    Scene& scene = _session.scene();
    const double until = scene.time() + kBuildSeconds;
    while (_views.Open(BotView::Loading) && scene.time() < until) Frame(step, nullptr);
    EventManager::DispatchEvent(LoadingStartEvent);
    EventManager::DispatchEvent(MapChgEvent, map);
    while (_views.Open(BotView::Loading) && scene.time() < until) Frame(step, nullptr);
    for (int i = 0; i < kSettleFrames; ++i) Frame(step, nullptr);
    _session.Teleport(car_scene::kCarStart.x, car_scene::kCarStart.z);
    // Tour sizes its lists by the navigator's cells, so the refresh must come before it.
    _nav.Refresh();
}

// Steps count from the car's cell or, off the cells, from the cell of the door toward it. Ties go
// to the lower index; -1 means each cell was visited or given up.
int BotReach::NextCell(const std::vector<bool>& visited, const std::vector<bool>& given) const {
    const Vec3 car = Ground(_session.farm().car.root->transform().position());
    const auto at = _nav.CellAt(car);
    const auto door = _nav.DoorToward(car);
    const int from = at ? *at : (door ? door->cell : -1);
    const std::vector<int> steps = _nav.StepsFrom(from);
    int best = -1, bestSteps = std::numeric_limits<int>::max();
    for (size_t i = 0; i < visited.size(); ++i) {
        if (visited[i] || given[i]) continue;
        // A cell with no known route ranks behind those with one, but is still picked once they
        // are used up, so it gets its try too.
        const int s =
            steps.empty() || steps[i] < 0 ? std::numeric_limits<int>::max() - 1 : steps[i];
        if (best < 0 || s < bestSteps) best = static_cast<int>(i), bestSteps = s;
    }
    return best;
}

std::vector<int> BotReach::Tour(const Step& step) {
    const size_t n = _nav.cells().size();
    std::vector<bool> visited(n, false), given(n, false);
    Scene& scene = _session.scene();
    for (int target = NextCell(visited, given); target >= 0; target = NextCell(visited, given)) {
        const Vec3 goal = _nav.cells()[target].centre;
        const double until = scene.time() + kCellTrySeconds;
        while (!visited[target] && scene.time() < until) {
            Frame(step, &goal);
            const Vec3 car = Ground(_session.farm().car.root->transform().position());
            // Cells crossed on the way count as entered, even ones given up earlier.
            if (auto at = _nav.CellAt(car)) visited[*at] = true;
        }
        // Each pass marks its target visited or given, which keeps the outer loop finite.
        if (!visited[target]) given[target] = true;
    }
    _pilot.Release();
    std::vector<int> unreached;
    for (size_t i = 0; i < n; ++i)
        if (!visited[i]) unreached.push_back(static_cast<int>(i));
    return unreached;
}

nlohmann::ordered_json BotReach::Run(const Step& step, int firstMap, int lastMap) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    Scene& scene = _session.scene();
    for (int map = firstMap; map <= lastMap; ++map) {
        PutOnMap(map, step);
        const double start = scene.time();
        const std::vector<int> unreached = Tour(step);
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (int i : unreached) {
            const BotCell& c = _nav.cells()[i];
            cells.push_back({c.col, c.row});
        }
        // The minutes cover the tour without the map switch, in hundredths: 90 s / 0.6 = 150, /
        // 100 = 1.5.
        out[std::to_string(map)] = {{"cells", _nav.cells().size()},
                                    {"reached", _nav.cells().size() - unreached.size()},
                                    {"unreached", cells},
                                    {"minutes", std::round((scene.time() - start) / 0.6) / 100.0}};
    }
    return out;
}
