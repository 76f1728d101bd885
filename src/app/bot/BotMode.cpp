// hayfield --headless --bot: the built-in player plays the farm scene for a
// number of game minutes (or until it has three stars on --maps maps) and
// prints one JSON summary line last.
#include <cstdio>
#include <cstdlib>

#include "app/GameSession.h"
#include "app/WindowMode.h"
#include "app/bot/BotPlayer.h"
#include "app/bot/BotReach.h"
#include "app/bot/BotReport.h"
#include "car/BuildingTouchCtrl.h"
#include "core/PlayerState.h"
#include "level/LevlProCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/FarmScene.h"

namespace {

// BotReach decides how many frames to run by calling `step`; the clocks enclose only StepFrames,
// so its own work stays out of the frame times.
int RunReach(GameSession& session) {
    BotReach reach(session);
    BotReport report;
    const auto step = [&session, &report](bool duringBuild) {
        const BotReport::Clocks start = BotReport::Now();
        session.StepFrames(1);
        report.AddFrame(BotReport::Since(start), duringBuild);
    };
    const nlohmann::ordered_json cells = reach.Run(step);
    nlohmann::ordered_json summary = report.Summary(session.scene(), {});
    summary["reach"] = cells;
    std::puts(summary.dump().c_str());
    return 0;
}

}  // namespace

int RunBot(const AppOptions& options) {
    GameSession session(options);
    if (options.botReach) return RunReach(session);
    BotPlayer bot(
        session,
        {.maps = options.botMaps, .startMap = options.startMap, .noAds = options.botNoAds});
    BotReport report;
    const BotViews loadingView(session.scene());
    // The limit is in game time, so the run takes as long as the machine needs: 10 minutes are 600
    // game seconds, or 36000 steps of 1/60 s.
    const double endTime = options.botMinutes * 60.0;  // game seconds
    // Setting the variable is enough; its value is not read.
    const bool trace = std::getenv("HAYFIELD_BOT_TRACE") != nullptr;
    while (session.scene().time() < endTime && !bot.done()) {
        // Think comes before the step, so the finger events it sends are there for the frame about
        // to run. It also stays outside the measured time.
        bot.Think();
        const BotReport::Clocks start = BotReport::Now();
        session.StepFrames(1);
        const BotReport::Clocks spent = BotReport::Since(start);
        const double ms = spent.wallMs;
        // Sixty frames are one game second, which keeps the trace to about a line per second.
        if (trace && session.scene().frameCount() % 60 == 0) {
            const Vec3 p = session.farm().car.root->transform().position();
            std::fprintf(stderr,
                         "t=%.0f goal=%d pos=%.1f,%.1f load=%d money=%.0f stars=%d cut=%d\n",
                         session.scene().time(), static_cast<int>(bot.goal()), p.x, p.z,
                         session.farm().car.touch->GetCollectNum(), PlayerState::GetMoney(),
                         PlayerState::GetLevelMapStarByLevel(PlayerState::nowStayLevel),
                         session.farm().progress->nowNum());
        }
        // The bot's flag dates from Think, before the step, while the view is asked after it.
        // Taking either keeps the frames in which the loading screen opens or closes out of the
        // ordinary frame times.
        const bool building = bot.loading() || loadingView.Open(BotView::Loading);
        if (trace && ms > 1.0)
            std::fprintf(
                stderr,
                "slow frame %llu: %.2f ms (cpu %.2f ms, %ld waits, %ld preempts, %ld faults)%s\n",
                static_cast<unsigned long long>(session.scene().frameCount()), ms, spent.cpuMs,
                spent.waits, spent.preempts, spent.faults, building ? " (map build)" : "");
        report.AddFrame(spent, building);
    }
    nlohmann::ordered_json summary = report.Summary(session.scene(), bot.threeStarMinutes());
    // Giving up is reported in the summary and on stderr but leaves the exit code alone; only a
    // failed save changes it.
    if (!bot.gaveUp().empty()) {
        summary["gaveUp"] = bot.gaveUp();
        std::fprintf(stderr, "hayfield: the bot gave up on %s\n", bot.gaveUp().c_str());
    }
    // A bot whose progress did not reach the disk has not played what it reports.
    const StoreHealth saved = session.SaveNow();
    summary["store"] = {{"ok", saved.ok}, {"error", saved.error}};
    // The summary is printed even when the save failed, so a reader of stdout still gets its JSON
    // line, with the error under "store".
    std::puts(summary.dump().c_str());
    if (saved.ok) return 0;
    std::fprintf(stderr, "hayfield: the bot's progress was not stored: %s\n", saved.error.c_str());
    return 3;
}
