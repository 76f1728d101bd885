// The window's own record of every drawn frame (--frame-log FILE): how long the
// frame thread took over it, in wall and CPU time, split into the game's steps and
// the picture, with the views that were open. A frame over 16.7 ms is a hitch the
// player sees; the views say what was on screen when it came.
//
//   FrameLog log("frames.tsv");     // std::runtime_error when it cannot be written
//   auto frame = log.Begin();        // before the window's events
//   frame.StepsDone();               // after the game steps
//   log.End(frame, sceneFrame, steps, views);
//
// One tab-separated line a frame under a header line:
//   frame steps wallMs cpuMs stepsMs pictureMs views
#pragma once

#include <chrono>
#include <fstream>
#include <string>

class FrameLog {
  public:
    explicit FrameLog(const std::string& path);

    struct Frame {
        std::chrono::steady_clock::time_point start, stepsDone;
        double cpuStartMs = 0.0;
        void StepsDone() { stepsDone = std::chrono::steady_clock::now(); }
    };
    Frame Begin() const;
    // `views`: the names of the open views, comma-separated ("-" for none).
    void End(const Frame& frame, long sceneFrame, int steps, const std::string& views);

  private:
    std::ofstream _out;
};
