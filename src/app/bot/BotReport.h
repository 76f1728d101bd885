// The figures of a bot run and its one-line JSON summary: stars per map,
// coins, diamonds, frames, game minutes, the time of each headless frame and
// the peak resident memory. Each frame is timed twice: wall time (what a
// player waits, disk and lock waits included) and the frame thread's CPU time
// (what the code computes). Each gives the median, 99th percentile, maximum,
// the maximum outside map builds and the frames over 2 ms outside map builds.
// Each frame also counts the frame thread's context switches and page faults,
// so a slow frame can be told apart: a voluntary switch is a wait (a lock, the
// disk, a sleep), an involuntary one is the machine preempting the thread.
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
        long waits = 0;      // voluntary context switches of the calling thread
        long preempts = 0;   // involuntary ones
        long faults = 0;     // minor and major page faults of the calling thread
    };
    static Clocks Now();
    static Clocks Since(const Clocks& start);

    void AddFrame(const Clocks& spent, bool duringBuild);
    nlohmann::ordered_json WallFigures() const { return _wall.Figures(); }
    nlohmann::ordered_json CpuFigures() const { return _cpu.Figures(); }
    // Switches and faults over every frame, and which of them the slow frames
    // outside builds had.
    nlohmann::ordered_json SwitchFigures() const;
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
    struct Tally {  // frames and what happened in them
        long frames = 0, waited = 0, preempted = 0, faulted = 0, neither = 0;
        long waits = 0, preempts = 0, faults = 0;
        void Add(const Clocks& spent);
        nlohmann::ordered_json Figures() const;
    };
    Series _wall;
    Series _cpu;
    Tally _all;      // every frame
    Tally _outside;  // frames outside builds
    Tally _slow;     // frames over kSlowFrameMs wall outside builds
};
