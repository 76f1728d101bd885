// Tweens of a scene: move, local move, local rotate (shortest way), local jump
// and scale of a Transform over game time. Reached as scene().tweens().
//
//   Tween t = tweens.LocalJump(bale.transform(), slot, 5.f, 1, 0.53f);
//   t.SetEase(Ease::OutCubic).OnComplete([&bale] { bale.state = 4; });
//   tweens.CompleteAll(bale.transform(), false);   // lands now, no completions
//
// Time model. A tween created at scene time t0 (any stage of a frame) reads
// the elapsed time e = now - t0 at every tween stage (stage 7 of the frame
// loop), its own frame included. While e < delay it waits; when the wait ends
// it reads its start value from the transform. It lands exactly on its target
// (the target value is written as given, not interpolated) at the first stage
// where e >= delay + duration, and its completion runs right then, once.
// Tweens created by a completion are first looked at in the next frame.
//
// A tween keeps running when its object is deactivated; its completion still
// runs. An error thrown by a completion is logged and the frame goes on.
// Tweens live in a pool of slots: creating one after warm-up allocates only
// for the completion it may hold.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/motion/Tween.h"

class Scene;
class Transform;

class TweenManager {
  public:
    explicit TweenManager(Scene& scene) : _scene(scene) {}

    Tween Move(Transform& target, const Vec3& worldPosition, float seconds);
    Tween LocalMove(Transform& target, const Vec3& localPosition, float seconds);
    // Shortest way between the start and the target rotation.
    Tween LocalRotate(Transform& target, const Quat& localRotation, float seconds);
    Tween LocalRotate(Transform& target, const Vec3& localEulerDegrees, float seconds);
    // `jumps` arcs of `height` world units above the straight line to the target.
    Tween LocalJump(Transform& target, const Vec3& localPosition, float height, int jumps,
                    float seconds);
    Tween Scale(Transform& target, const Vec3& localScale, float seconds);

    void Kill(Tween tween);
    int KillAll(const Transform& target);  // returns how many were killed
    void Complete(Tween tween, bool withCallbacks);
    int CompleteAll(const Transform& target, bool withCallbacks);  // returns how many

    bool IsActive(Tween tween) const;
    int activeCount() const { return _live; }

    // Stage 7 of the frame loop; elapsed time is read from the scene clock.
    void Update();

    // --- for Tween handles ---
    void SetDelay(Tween tween, float seconds);
    void SetEase(Tween tween, Ease ease);
    void SetCompletion(Tween tween, std::function<void()> completion);

  private:
    enum class Kind : uint8_t { Move, LocalMove, LocalRotate, LocalJump, Scale };
    struct Slot {
        Transform* target = nullptr;
        Kind kind = Kind::Move;
        Ease ease = Ease::OutQuad;
        bool live = false;     // not yet finished, killed or completed
        bool started = false;  // start value read (delay over)
        int jumps = 1;
        uint32_t generation = 0;
        double startTime = 0.0;  // scene seconds at creation
        float delay = 0.f;       // seconds
        float duration = 0.f;    // seconds
        float height = 0.f;      // world units, jumps only
        Vec3 from{0.f}, to{0.f};
        Quat fromRotation{1.f, 0.f, 0.f, 0.f}, toRotation{1.f, 0.f, 0.f, 0.f};
        std::function<void()> completion;
    };

    Tween Create(Transform& target, Kind kind, float seconds);
    Slot* Find(Tween tween);
    const Slot* Find(Tween tween) const;
    void ReadStart(Slot& s);
    void Apply(Slot& s, float fraction);
    void ApplyEnd(Slot& s);
    // Ends the tween in `slot`: writes the target, then runs the completion if asked.
    void Finish(uint32_t slot, bool withCallbacks);
    void RunCompletion(const Transform& target, const std::function<void()>& completion);
    void LogError(const Transform& target, const char* what);
    void Retire(Slot& s);
    void Compact();

    Scene& _scene;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _active;  // slots in creation order; may hold retired ones
    std::vector<uint32_t> _free;    // retired slots no longer in _active
    int _live = 0;
    bool _needsCompact = false;
};
