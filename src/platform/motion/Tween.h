// A handle to one running tween of a TweenManager: cheap to copy, safe to keep.
//
//   Tween t = scene().tweens().Scale(transform(), Vec3(1.f), 0.4f);
//   t.SetDelay(1.2f).SetEase(Ease::OutCubic).OnComplete([this] { Hide(); });
//   if (t.IsActive()) t.Kill();          // stops where it is, no completion
//
// A default handle refers to no tween. Once its tween is finished, killed or
// completed the handle goes stale: IsActive() is false and every other call is
// a no-op, even after the manager reuses the tween's slot.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/motion/TweenEase.h"

class TweenManager;

class Tween {
  public:
    Tween() = default;
    Tween(TweenManager* manager, uint32_t slot, uint32_t generation)
        : _manager(manager), _slot(slot), _generation(generation) {}

    // Seconds of waiting before the tween starts; its start value is read when the wait ends.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Runs once when the tween reaches its target (not on Kill).
    Tween& OnComplete(std::function<void()> completion);

    bool IsActive() const;                     // waiting out its delay or running
    void Kill();                               // stops where it is; the completion never runs
    void Complete(bool withCallbacks = true);  // jumps to the target now

    uint32_t slot() const { return _slot; }
    uint32_t generation() const { return _generation; }
    bool operator==(const Tween&) const = default;

  private:
    TweenManager* _manager = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;  // 0 is never a live generation
};
