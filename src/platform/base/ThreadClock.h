// The CPU time the calling thread has used, in milliseconds: what a frame costs the
// frame thread itself, apart from the time it waited or was preempted.
//
//   const double start = ThreadCpuMs();
//   StepFrame();
//   const double frameCpuMs = ThreadCpuMs() - start;
#pragma once

#include <ctime>

inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
