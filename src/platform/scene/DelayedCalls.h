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
class Scene;

class DelayedCalls {
  public:
    explicit DelayedCalls(Scene& scene) : _scene(scene) {}
    // `key` tells calls of the same method apart (for Cancel and IsPending).
    void Add(Component* owner, std::string key, std::function<void()> call, double dueTime);
    // Runs, in the order they were added, the calls due at `now`; a call that
    // fails is logged as any callback is, under its owner, and the others go on.
    void RunDue(double now);
    void Cancel(const Component* owner, const std::string& key);
    void CancelAll(const Component* owner);
    void Clear() { _calls.clear(); }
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
    Scene& _scene;
    std::vector<Call> _calls;
};
