/*
 * Splits a frame's time into named steps: Mark charges the time since the previous mark, so Begin
 * must come first.
 */
#include "platform/sdl/FrameTimeline.h"

#include <cstring>

void FrameTimeline::Begin() {
    _steps.clear();
    _last = std::chrono::steady_clock::now();
}

void FrameTimeline::Mark(const char* name) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - _last).count();
    _last = now;
    // Equal literals may lie at different addresses, so strcmp decides when the pointers differ.
    for (Step& s : _steps)
        if (s.name == name || std::strcmp(s.name, name) == 0) {
            s.ms += ms;
            return;
        }
    _steps.push_back({name, ms});
}

double FrameTimeline::Total() const {
    double sum = 0;
    for (const Step& s : _steps) sum += s.ms;
    return sum;
}
