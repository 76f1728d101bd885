// Delayed calls: one run of a component's own method after a number of seconds.
//
//   Invoke(&LoadingViewCtrl::CloseView, 0.5f);   // from inside a Component
//
// Unlike timed sequences they are not ended when the object is deactivated.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Component;
class Log;

class DelayedCalls {
  public:
    explicit DelayedCalls(Log& log) : _log(log) {}
    // `key` tells calls of the same method apart (for Cancel and IsPending).
    void Add(Component* owner, std::string key, std::function<void()> call, double dueTime);
    // Runs, in the order they were added, the calls due at `now`.
    void RunDue(double now);
    void Cancel(const Component* owner, const std::string& key);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const std::string& key) const;
    size_t pendingCount() const { return _calls.size(); }

  private:
    struct Call {
        Component* owner;
        std::string key;
        std::function<void()> run;
        double dueTime;
        bool cancelled = false;
    };
    Log& _log;
    std::vector<Call> _calls;
};
