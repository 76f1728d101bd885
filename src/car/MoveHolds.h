// What keeps the car from driving: every open view, the loading screen, an
// interstitial that holds the game and a rewarded video. The car moves only while none of them
// holds, whatever order they opened and closed in: a view that closes while
// another is still open cannot set the car free ("MoveStateEvent" true only
// says that its sender no longer holds the car).
//
//   holds.Add("upgrade", [view] { return view->shown(); });   // scene assembly
//   if (holds.Count() == 0) ...                                 // free to drive
//
// Each hold is asked when it matters, so a hold can never be left behind by a
// lost or doubled event.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class MoveHolds {
  public:
    using IsHeld = std::function<bool()>;

    void Add(std::string name, IsHeld isHeld) {
        _holds.push_back({std::move(name), std::move(isHeld)});
    }
    // The holds on now.
    int Count() const {
        int n = 0;
        for (const auto& h : _holds) n += h.isHeld() ? 1 : 0;
        return n;
    }
    bool Any() const { return Count() > 0; }
    // The names of the holds on now, in the order they were added (for the log and tests).
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& h : _holds)
            if (h.isHeld()) out.push_back(h.name);
        return out;
    }

  private:
    struct Hold {
        std::string name;
        IsHeld isHeld;
    };
    std::vector<Hold> _holds;
};
