/*
 * Measures what each frame costs its thread and turns a run's frames into JSON figures. Now()
 * takes a snapshot before the frame and Since() subtracts it afterwards; both must run on the same
 * thread, because the switch and fault counts belong to the caller. AddFrame() feeds the
 * difference to the time series and tallies, which Summary() joins with the player's progress and
 * peak memory.
 */
#include "app/bot/BotReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/PlayerState.h"
#include "platform/base/ThreadClock.h"
#include "platform/scene/Scene.h"

using json = nlohmann::ordered_json;

namespace {

double Rounded(double v, double step) {
    return std::round(v / step) * step;
}

}  // namespace

BotReport::Clocks BotReport::Now() {
    // The counts first and the clocks last: the system call stays out of the
    // frame that Since() closes.
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const double cpu = ThreadCpuMs();
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double, std::milli>(wall).count(), cpu, usage.ru_nvcsw,
            usage.ru_nivcsw, usage.ru_minflt + usage.ru_majflt};
}

// Reads the clocks first, the mirror of Now(), so its own getrusage call is not charged to the
// frame's time.
BotReport::Clocks BotReport::Since(const Clocks& start) {
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    const double cpu = ThreadCpuMs();
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {std::chrono::duration<double, std::milli>(wall).count() - start.wallMs,
            cpu - start.cpuMs, usage.ru_nvcsw - start.waits, usage.ru_nivcsw - start.preempts,
            usage.ru_minflt + usage.ru_majflt - start.faults};
}

void BotReport::AddFrame(const Clocks& spent, bool duringBuild) {
    _wall.Add(spent.wallMs, duringBuild);
    _cpu.Add(spent.cpuMs, duringBuild);
    _all.Add(spent);
    if (!duringBuild) _outside.Add(spent);
    // Judged by wall time alone: a frame with 3 ms wall and 0.5 ms CPU goes into all three
    // tallies, but during a build only into _all.
    if (!duringBuild && spent.wallMs > kSlowFrameMs) _slow.Add(spent);
}

void BotReport::Tally::Add(const Clocks& spent) {
    ++frames;
    // Counts frames, while the totals below count events: a frame with 3 waits adds 1 to waited
    // and 3 to waits.
    waited += spent.waits > 0 ? 1 : 0;
    preempted += spent.preempts > 0 ? 1 : 0;
    faulted += spent.faults > 0 ? 1 : 0;
    // Page faults are ignored here, so a frame can be both faulted and neither.
    neither += spent.waits == 0 && spent.preempts == 0 ? 1 : 0;
    waits += spent.waits;
    preempts += spent.preempts;
    faults += spent.faults;
}

json BotReport::Tally::Figures() const {
    return json{{"frames", frames},     {"waited", waited},   {"preempted", preempted},
                {"faulted", faulted},   {"neither", neither}, {"waits", waits},
                {"preempts", preempts}, {"faults", faults}};
}

json BotReport::SwitchFigures() const {
    return json{{"all", _all.Figures()},
                {"outsideBuilds", _outside.Figures()},
                {"slowOutsideBuilds", _slow.Figures()}};
}

void BotReport::Series::Add(double ms, bool duringBuild) {
    _ms.push_back(static_cast<float>(ms));
    if (duringBuild) return;
    _maxOutsideBuilds = std::max(_maxOutsideBuilds, ms);
    _slowOutsideBuilds += ms > kSlowFrameMs ? 1 : 0;
}

json BotReport::Series::Figures() const {
    // With no frames, size() - 1 below would wrap around; this result also lacks the two
    // outside-build keys.
    if (_ms.empty()) return json{{"median", 0}, {"p99", 0}, {"max", 0}};
    std::vector<float> sorted = _ms;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&sorted](double q) {
        // The cast drops the fraction, so the result is a real sample: with 10 frames, p99 gives
        // 8.91 and takes index 8, the second largest.
        const size_t i = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1));
        return Rounded(sorted[i], 0.0001);
    };
    return json{{"median", at(0.5)},
                {"p99", at(0.99)},
                {"max", Rounded(sorted.back(), 0.0001)},
                {"maxOutsideBuilds", Rounded(_maxOutsideBuilds, 0.0001)},
                {"over2msOutsideBuilds", _slowOutsideBuilds}};
}

json BotReport::Summary(const Scene& scene, const std::map<int, double>& threeStarMinutes) const {
    json stars = json::object();
    for (const auto& [map, n] : PlayerState::GetMapDic()) stars[std::to_string(map)] = n;
    json minutes = json::object();
    // The map is walked by number and ordered_json keeps that order, so "2" comes before "10".
    for (const auto& [map, m] : threeStarMinutes) minutes[std::to_string(map)] = Rounded(m, 0.01);
    json s;
    s["stars"] = stars;
    s["gameLevel"] = PlayerState::GetGameLevel();
    s["money"] = Rounded(PlayerState::GetMoney(), 0.01);
    s["diamond"] = PlayerState::GetDiamond();
    s["frames"] = scene.frameCount();
    s["gameMinutes"] = Rounded(scene.time() / 60.0, 0.01);
    // frameMs is wall time, as a player feels it; frameWallMs says so by name.
    s["frameMs"] = WallFigures();
    s["frameWallMs"] = WallFigures();
    s["frameCpuMs"] = CpuFigures();
    s["frameSwitches"] = SwitchFigures();
    s["peakRssMb"] = Rounded(PeakRssMb(), 0.1);
    s["threeStarMinutes"] = minutes;
    return s;
}

double BotReport::PeakRssMb() {
    rusage usage{};
    // Covers the whole process, unlike the per-thread counts of a frame.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}
