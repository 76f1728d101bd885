/*
 * Each row comes from clock samples: Begin takes wall and CPU time, End takes both again and
 * writes the differences, so both belong on the same thread.
 */
#include "app/FrameLog.h"

#include <cstdio>
#include <stdexcept>

#include "platform/base/ThreadClock.h"

namespace {
double MsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

// Opening truncates a log already at this path.
FrameLog::FrameLog(const std::string& path) : _out(path) {
    if (!_out) throw std::runtime_error("the frame log '" + path + "' cannot be written");
    _out << "frame\tsteps\twallMs\tcpuMs\tstepsMs\tpictureMs\tviews\n";
}

FrameLog::Frame FrameLog::Begin() const {
    Frame f;
    // Without a StepsDone call, stepsMs stays 0.00 and the whole frame counts as picture.
    f.start = f.stepsDone = std::chrono::steady_clock::now();
    f.cpuStartMs = ThreadCpuMs();
    return f;
}

void FrameLog::End(const Frame& frame, long sceneFrame, int steps, const std::string& views) {
    const auto end = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuMs() - frame.cpuStartMs;
    char line[160];
    std::snprintf(line, sizeof line, "%ld\t%d\t%.2f\t%.2f\t%.2f\t%.2f\t", sceneFrame, steps,
                  MsBetween(frame.start, end), cpu, MsBetween(frame.start, frame.stepsDone),
                  MsBetween(frame.stepsDone, end));
    // Streamed apart from the fixed buffer, so a long view list is not cut off.
    _out << line << views << '\n';
}
