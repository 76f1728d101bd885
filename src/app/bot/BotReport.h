// The figures of a bot run and its one-line JSON summary: stars per map,
// coins, diamonds, frames, game minutes, the time of each headless frame and
// the peak resident memory. Each frame is timed twice: wall time (what a
// player waits, disk and lock waits included) and the frame thread's CPU time
// (what the code computes). Each gives the median, 99th percentile, maximum,
// the maximum outside map builds and the frames over 2 ms outside map builds.
//
//   BotReport report;
//   const BotReport::Clocks start = BotReport::Now();
//   session.StepFrames(1);
//   report.AddFrame(BotReport::Since(start), duringBuild);
//   std::puts(report.Summary(scene, bot.threeStarMinutes()).dump().c_str());
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

class Scene;

class BotReport {
  public:
    struct Clocks {
        double wallMs = 0.0;
        double cpuMs = 0.0;  // of the calling thread
    };
    static Clocks Now();
    static Clocks Since(const Clocks& start);

    void AddFrame(const Clocks& spent, bool duringBuild);
    nlohmann::ordered_json WallFigures() const { return _wall.Figures(); }
    nlohmann::ordered_json CpuFigures() const { return _cpu.Figures(); }
    nlohmann::ordered_json Summary(const Scene& scene,
                                   const std::map<int, double>& threeStarMinutes) const;
    static double PeakRssMb();

    static constexpr double kSlowFrameMs = 2.0;  // a frame a player may feel as a hitch

  private:
    class Series {  // the times of every frame on one clock
      public:
        void Add(double ms, bool duringBuild);
        nlohmann::ordered_json Figures() const;

      private:
        std::vector<float> _ms;
        double _maxOutsideBuilds = 0.0;
        int _slowOutsideBuilds = 0;
    };
    Series _wall;
    Series _cpu;
};
