// Keeps the running timed sequences of a scene and resumes those whose wait is over.
//
// Each sequence has an owner component; a sequence whose owner's object is not
// active in the hierarchy is ended (components call StopAllOf on deactivation).
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

class Component;
class Log;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(Log& log) : _log(log) {}

    // Runs the first stretch now; keeps the sequence if it waits. Returns an id
    // (0 when it already finished).
    uint64_t Start(Component* owner, Routine routine, double now, uint64_t frame);
    // Resumes every sequence whose wait is over at this frame stage.
    void ResumeDue(double now, uint64_t frame);
    void Stop(uint64_t id);
    void StopAllOf(const Component* owner);
    void Clear() { _running.clear(); }  // every sequence, at once: the scene is going
    size_t runningCount() const { return _running.size(); }
    size_t CountOf(const Component* owner) const;

  private:
    struct Running {
        uint64_t id;
        Component* owner;
        Routine routine;
        double dueTime = 0.0;   // for seconds waits
        uint64_t dueFrame = 0;  // for one-frame waits
        bool stopped = false;
    };
    // Runs one stretch; returns false when the sequence is over.
    bool Advance(Running& r, double now, uint64_t frame);
    bool IsDue(const Running& r, double now, uint64_t frame) const;
    void Report(std::exception_ptr error);

    Log& _log;
    std::vector<std::unique_ptr<Running>> _running;
    uint64_t _nextId = 1;
    int _resuming = 0;  // >0 while ResumeDue walks the list
};
