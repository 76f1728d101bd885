/*
 * Runs timed sequences as a list of suspended coroutines. Start runs the first stretch at once and
 * keeps the sequence if it still waits; ResumeDue then tests each wait against the scene's clock
 * or frame number and runs the next stretch through Advance. A stretch may itself start or stop
 * sequences, so during a walk Stop and StopAllOf only set a flag, and the entries are erased when
 * the walk is over.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

uint64_t RoutineScheduler::Start(Component* owner, Routine routine, double now, uint64_t frame) {
    if (!routine.valid()) return 0;
    auto r = std::make_unique<Running>();
    r->id = _nextId++;
    r->owner = owner;
    r->routine = std::move(routine);
    // The entry is not in _running yet, so a StopAllOf made by this first stretch cannot find it;
    // the owner check below covers that case.
    if (!Advance(*r, now, frame)) return 0;
    // The first stretch may have deactivated its own object.
    if (owner && !owner->gameObject().activeInHierarchy()) return 0;
    const uint64_t id = r->id;
    _running.push_back(std::move(r));
    return id;
}

bool RoutineScheduler::Advance(Running& r, double now, uint64_t frame) {
    auto& p = r.routine.promise();
    // Cleared so that the wait read after the resume is the one this stretch set, not the one it
    // just finished.
    p.waitKind = Routine::WaitKind::None;
    r.routine.Resume();  // the promise keeps what the body throws
    if (p.error) {
        Report(p.error);
        return false;
    }
    if (r.routine.done()) return false;
    switch (p.waitKind) {
        case Routine::WaitKind::Seconds:
            r.dueTime = now + p.waitSeconds;
            break;
        case Routine::WaitKind::Frame:
            // A wait begun in frame 7 is due at frame 8, so a second walk in frame 7 would not
            // resume it.
            r.dueFrame = frame + 1;
            break;
        default:
            break;
    }
    return true;
}

void RoutineScheduler::Report(std::exception_ptr error) {
    RunGuarded([&] { std::rethrow_exception(error); },
               [&](const char* what) {
                   _log.Write(what ? std::string("error in timed sequence: ") + what
                                   : std::string("error in timed sequence"));
               });
}

bool RoutineScheduler::IsDue(const Running& r, double now, uint64_t frame) const {
    const auto& p = r.routine.promise();
    switch (p.waitKind) {
        case Routine::WaitKind::Seconds:
            return now + Scene::kTimeEpsilon >= r.dueTime;
        case Routine::WaitKind::Frame:
            return frame >= r.dueFrame;
        case Routine::WaitKind::Until:
            return p.until && p.until();
        default:
            return true;
    }
}

void RoutineScheduler::ResumeDue(double now, uint64_t frame) {
    ++_resuming;
    // Sequences started during this walk wait for the next frame.
    const size_t count = _running.size();
    for (size_t i = 0; i < count && i < _running.size(); ++i) {
        // The entry lives on the heap, so this reference holds even when a stretch starts another
        // sequence and the vector grows.
        Running& r = *_running[i];
        if (r.stopped) continue;
        bool due = false;
        try {
            due = IsDue(r, now, frame);
        } catch (...) {  // a wait condition that fails ends its sequence, as its body would
            Report(std::current_exception());
            r.stopped = true;
            continue;
        }
        if (due && !Advance(r, now, frame)) r.stopped = true;
    }
    --_resuming;
    if (_resuming == 0) {
        std::erase_if(_running, [](const auto& r) { return r->stopped; });
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& r : _running)
        if (r->id == id) r->stopped = true;
    if (_resuming == 0) std::erase_if(_running, [](const auto& r) { return r->stopped; });
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& r : _running)
        if (r->owner == owner) r->stopped = true;
    if (_resuming == 0) std::erase_if(_running, [](const auto& r) { return r->stopped; });
}

// Stopped entries can stay listed until the walk ends, so they are left out of the count.
size_t RoutineScheduler::CountOf(const Component* owner) const {
    return static_cast<size_t>(std::count_if(_running.begin(), _running.end(), [&](const auto& r) {
        return r->owner == owner && !r->stopped;
    }));
}
