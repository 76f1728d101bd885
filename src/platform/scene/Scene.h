// The scene: owns every object and component and runs the frame loop.
//
// One frame, Step(dt), in this fixed order:
//   1. frameCount += 1, time += dt (time is the start of this frame)
//   2. pending Starts (components that became active since the last frame)
//   3. fixed steps of 0.02 s while accrued time allows; each step:
//        FixedUpdate of every component, physics integration, trigger
//        enter / stay / exit callbacks
//   4. touch events (finger down, held, up)
//   5. Update of every component
//   6. frame pollers (outside-world completions such as HTTP), then the
//      delayed calls due, then the timed sequences whose wait is over
//   7. tweens
//   8. LateUpdate of every component, then the camera rigs
// Headless runs step exactly 1/60 s, so a run repeats for a given seed.
// A paused scene's Step does nothing at all: no frame, no time, no callback,
// so every countdown, sequence and tween waits where it was.
// An error thrown by any callback ends that callback, is logged ("error in
// MoveCtrl.Update on Car: ..."), and the frame goes on. A change of parent
// while the tree is being walked is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/base/GameRandom.h"
#include "platform/base/Log.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/DelayedCalls.h"
#include "platform/scene/ObjectArena.h"
#include "platform/scene/ResourceLoader.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/services/Haptics.h"

class CameraBrain;
class Component;
class GameObject;
class KeyInput;
class PhysicsWorld;
class TouchInput;
class TweenManager;

class Scene {
  public:
    static constexpr float kFixedStep = 0.02f;            // seconds per physics step
    static constexpr double kHeadlessFrame = 1.0 / 60.0;  // seconds
    // Slack of "is it due yet" for fixed steps, waits, delayed calls and tweens,
    // which share the scene clock: frame times are sums of 1/60 s. (The window's
    // FixedStepClock has its own, larger slack for a display's frame jitter.)
    static constexpr double kTimeEpsilon = 1e-6;

    explicit Scene(uint32_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // The scene's one copy of a name or tag, for as long as the scene lives.
    const std::string& Word(std::string text);
    // "Hud/Coin/Text": the first name among the root objects, then children.
    GameObject* Find(std::string_view path) const;
    const std::vector<GameObject*>& roots() const { return _roots; }
    size_t objectCount() const { return _objects.size(); }

    void Step(double dt);  // one frame of dt seconds; nothing while paused
    void SetPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }
    // The pending Starts now, as the first frame would run them: after it the
    // scene shows its launch state before any frame has passed.
    void Start();

    double time() const { return _time; }           // seconds at the start of this frame
    float deltaTime() const { return _deltaTime; }  // seconds of this frame
    uint64_t frameCount() const { return _frame; }

    Log& log() { return _log; }
    const Log& log() const { return _log; }
    GameRandom& random() { return _random; }
    ShaderGlobals& shaderGlobals() { return _shaderGlobals; }
    RoutineScheduler& routines() { return _routines; }
    DelayedCalls& delayed() { return _delayed; }
    ResourceLoader& resources() { return _resources; }
    IHaptics& haptics() { return *_haptics; }
    void SetHaptics(IHaptics* haptics) { _haptics = haptics ? haptics : &_countingHaptics; }
    PhysicsWorld& physics() { return *_physics; }
    TouchInput& touch() { return *_touch; }
    KeyInput& keys() { return *_keys; }
    TweenManager& tweens() { return *_tweens; }
    CameraBrain& cameras() { return *_cameras; }
    // Counts components added with a trigger hook: while it stands still, no
    // object's trigger listeners have changed.
    uint64_t triggerListenerAdds() const { return _triggerListenerAdds; }

    // Called once per frame at stage 6, before delayed calls and sequences.
    void AddFramePoller(std::function<void()> poll) { _pollers.push_back(std::move(poll)); }
    // Called after every button press that ran (the click sound).
    void AddClickListener(std::function<void()> heard) {
        _clickListeners.push_back(std::move(heard));
    }
    void NotifyClick();

    // Runs `call` as hook `hook` of `c`: an error is logged and swallowed.
    template <class F>
    void SafeCall(Component& c, const char* hook, F&& call);

    // --- for GameObject and Component ---
    ObjectArena& arena() { return _arena; }
    void Register(Component& c, unsigned hookMask);
    void RefreshEnabledState(Component& c);
    void AddRoot(GameObject* o) { _roots.push_back(o); }
    void RemoveRoot(GameObject* o);
    // Marks a walk of the object tree for as long as it lives, also when the
    // walk ends by an exception, so the scene is never left refusing changes.
    class TreeWalk {
      public:
        explicit TreeWalk(Scene& scene) : _scene(scene) { ++_scene._treeWalks; }
        ~TreeWalk() { --_scene._treeWalks; }
        TreeWalk(const TreeWalk&) = delete;
        TreeWalk& operator=(const TreeWalk&) = delete;

      private:
        Scene& _scene;
    };
    void GuardStructuralChange(const std::string& what) const;

  private:
    void RunStarts();
    void RunFixedSteps(double dt);
    void RunHook(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    void LogError(Component& c, const char* hook, const char* what);

    Log _log;
    GameRandom _random;
    ShaderGlobals _shaderGlobals;
    RoutineScheduler _routines{_log};
    DelayedCalls _delayed{*this};
    ResourceLoader _resources;
    CountingHaptics _countingHaptics;
    IHaptics* _haptics = &_countingHaptics;

    ObjectArena _arena;                      // before the objects and components it holds
    std::unordered_set<std::string> _words;  // names and tags, before the objects that use them
    std::vector<ArenaPtr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _pendingStarts;
    std::vector<Component*> _updaters, _fixedUpdaters, _lateUpdaters;
    std::vector<std::function<void()>> _pollers;
    std::vector<std::function<void()>> _clickListeners;

    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<TouchInput> _touch;
    std::unique_ptr<KeyInput> _keys;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<CameraBrain> _cameras;

    double _time = 0.0;
    double _fixedAccrued = 0.0;
    float _deltaTime = 0.f;
    uint64_t _frame = 0;
    uint64_t _triggerListenerAdds = 0;
    int _treeWalks = 0;
    bool _paused = false;
};

template <class F>
void Scene::SafeCall(Component& c, const char* hook, F&& call) {
    RunGuarded(call, [&](const char* what) { LogError(c, hook, ErrorText(what)); });
}
