/*
 * Holds pending calls in one list, matched by owner and key, and runs them once their time has
 * come. Adding the same key twice keeps two entries: both run, and Cancel removes both.
 */
#include "platform/scene/DelayedCalls.h"

#include <algorithm>

#include "platform/scene/Scene.h"

void DelayedCalls::Add(Component* owner, std::string key, std::function<void()> call,
                       double dueTime) {
    _calls.push_back({owner, std::move(key), std::move(call), dueTime});
}

void DelayedCalls::RunDue(double now) {
    // Take the due calls out first: a call may add new ones (due next frame at the earliest).
    std::vector<Call> due;
    for (auto& c : _calls)
        if (!c.cancelled && now + Scene::kTimeEpsilon >= c.dueTime) {
            // The entry is moved out before it is marked, so the copy in due keeps cancelled false
            // while the emptied one is erased below. A running call is therefore no longer pending
            // and can schedule itself again.
            due.push_back(std::move(c));
            c.cancelled = true;
        }
    std::erase_if(_calls, [](const Call& c) { return c.cancelled; });
    for (auto& c : due) _scene.SafeCall(*c.owner, "Invoke", c.run);
}

void DelayedCalls::Cancel(const Component* owner, const std::string& key) {
    std::erase_if(_calls, [&](const Call& c) { return c.owner == owner && c.key == key; });
}

void DelayedCalls::CancelAll(const Component* owner) {
    std::erase_if(_calls, [&](const Call& c) { return c.owner == owner; });
}

bool DelayedCalls::IsPending(const Component* owner, const std::string& key) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& c) { return c.owner == owner && c.key == key; });
}
