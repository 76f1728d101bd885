// The figures of a bot run and its one-line JSON summary: stars per map,
// coins, diamonds, frames, game minutes, the CPU time of each headless frame
// (median, 99th percentile, maximum, and the maximum outside map builds) and
// the peak resident memory.
//
//   BotReport report;
//   report.AddFrame(ms, duringBuild);
//   std::puts(report.Summary(scene, bot.threeStarMinutes()).dump().c_str());
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

class Scene;

class BotReport {
  public:
    void AddFrame(double cpuMs, bool duringBuild);
    nlohmann::ordered_json FrameFigures() const;
    nlohmann::ordered_json Summary(const Scene& scene,
                                   const std::map<int, double>& threeStarMinutes) const;
    static double PeakRssMb();
    // CPU time of the calling thread, milliseconds.
    static double ThreadCpuMs();

  private:
    std::vector<float> _frameMs;
    double _maxOutsideBuilds = 0.0;
};
