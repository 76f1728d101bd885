// Touch fingers of a scene: down, held (every frame) and up events.
//
// Raw input comes in through FingerDown / FingerMove / FingerUp (window layer,
// automation runner) in top-left-origin pixels; DeliverEvents (stage 4 of the
// frame loop) turns it into this frame's fingers and raises, in order:
//   1. a down event for each finger that went down since the last frame,
//   2. a held event for each finger on the screen, the frame it went down
//      included, the frame it goes up excluded,
//   3. an up event for each finger released since the last frame; it leaves
//      Fingers() after this frame's events.
// A move is delivered over the next frame: the finger's delta of that frame is
// the distance moved. A finger's first frame is always at its down spot, even
// when it moved before that frame (a quick flick): the move comes over the
// frame after. A finger that goes down and up between two frames gets a down
// and an up event at its down spot (a tap there) and no held event.
//
//   touch.OnFingerDown(this, [this](const Finger& f) { Place(f.startScreenPosition); });
//   touch.RemoveListeners(this);     // from OnDisable
//   Vec2 drag = TouchInput::ScaledDeltaOf(touch.Fingers());
//
// An input observer (the session's journal) hears every raw input and screen
// size change as it comes in, before the frame sees it:
//   touch.SetInputObserver([&](const TouchInput::RawInput& in) { journal.Touch(in); });
//
// Listeners of components that are not active and enabled are skipped; a
// listener added during a pass hears from the next pass on. Errors thrown by a
// listener are logged and the other listeners still run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/input/TouchFinger.h"
#include "platform/ui/CanvasScaler.h"

class Component;
class Scene;

class TouchInput {
  public:
    using Listener = std::function<void(const Finger&)>;
    static constexpr float kReferenceWidth = CanvasScaler::kReferenceWidth;  // the canvas's
    static constexpr float kReferenceHeight = CanvasScaler::kReferenceHeight;

    // One raw input as it came in: kind, finger id and top-left pixels (Screen:
    // the new size in `position`).
    struct RawInput {
        enum class Kind : uint8_t { Down, Move, Up, Screen };
        Kind kind;
        int id = 0;
        Vec2 position{0.f, 0.f};
    };
    using InputObserver = std::function<void(const RawInput&)>;

    explicit TouchInput(Scene& scene) : _scene(scene) {}

    // Null: none. Screen sizes are reported only when they change.
    void SetInputObserver(InputObserver observer) { _observer = std::move(observer); }

    // Screen size in pixels (default 1080×1920); also sets the camera's (and so
    // the canvas's) screen size and, when it changed, lays out every canvas of
    // the scene again at once (CanvasScaler::Relayout), so the window layer
    // calls this one alone and a tap right after a resize hits what is drawn.
    // The delta scale follows the canvas rule: expand (the default), or match
    // the width (0) or the height (1).
    void SetScreenSize(float widthPx, float heightPx);
    void SetMatchWidthOrHeight(float match);
    Vec2 screenSize() const { return {_width, _height}; }
    float unitsPerPixel() const { return _unitsPerPixel; }

    // Raw input, top-left-origin pixels. An unknown id for Move / Up is ignored.
    void FingerDown(int id, Vec2 topLeftPx);
    void FingerMove(int id, Vec2 topLeftPx);
    void FingerUp(int id);
    void ReleaseAll();

    // Returns an id for RemoveListener; `owner` may be null (always heard).
    uint64_t OnFingerDown(Component* owner, Listener listener);
    uint64_t OnFingerSet(Component* owner, Listener listener);  // held, every frame
    uint64_t OnFingerUp(Component* owner, Listener listener);
    void RemoveListener(uint64_t id);
    void RemoveListeners(const Component* owner);
    // A component's own OnFingerDown / OnFingerSet / OnFingerUp hear every
    // finger: from its OnEnable, with RemoveListeners(owner) in its OnDisable.
    template <class T>
    void ListenFingers(T* owner) {
        OnFingerDown(owner, [owner](const Finger& f) { owner->OnFingerDown(f); });
        OnFingerSet(owner, [owner](const Finger& f) { owner->OnFingerSet(f); });
        OnFingerUp(owner, [owner](const Finger& f) { owner->OnFingerUp(f); });
    }

    // The fingers of this frame, including those going up this frame.
    std::vector<const Finger*> Fingers() const;
    // Average scaled delta of `fingers`; zero for none.
    static Vec2 ScaledDeltaOf(const std::vector<const Finger*>& fingers);

    void DeliverEvents();  // stage 4 of the frame loop

  private:
    enum class Pass : uint8_t { Down, Set, Up };
    struct Raw {
        int id;
        Vec2 downPosition;  // bottom-left pixels, where it went down
        Vec2 position;      // bottom-left pixels, latest
        bool released = false;
        bool delivered = false;  // has had its down event
    };
    struct Entry {
        uint64_t id;
        Component* owner;
        Pass pass;
        Listener listener;
        bool removed = false;
    };

    Vec2 Flip(Vec2 topLeftPx) const { return {topLeftPx.x, _height - topLeftPx.y}; }
    uint64_t Add(Component* owner, Pass pass, Listener listener);
    void BuildFrame();
    void RaisePass(Pass pass);
    void Raise(Entry& e, const Finger& f);
    void RecomputeScale();
    void Observe(RawInput::Kind kind, int id, Vec2 position) const;

    Scene& _scene;
    std::vector<Raw> _raw;         // fingers known to the input, in order of going down
    std::vector<Finger> _fingers;  // this frame's fingers
    std::vector<Entry> _listeners;
    uint64_t _nextId = 1;
    float _width = kReferenceWidth, _height = kReferenceHeight;  // pixels
    ScreenMatchMode _mode = ScreenMatchMode::Expand;             // as the canvases'
    float _match = 0.f;
    float _unitsPerPixel = 1.f;
    InputObserver _observer;
};
