/*
 * Takes components through their life cycle and runs the stages of each frame. Register calls
 * Awake, then RefreshEnabledState calls OnEnable and queues Start for a component that is active;
 * the per-frame hooks reach it only after Start has been called. Hooks go through SafeCall, so an
 * error in one component does not keep the next from its turn. Step moves the clock before
 * anything else, so all stages of a frame see the same time and frame number.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/base/TypeName.h"
#include "platform/input/KeyInput.h"
#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/motion/TweenManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

Scene::Scene(uint32_t seed)
    : _random(seed),
      _resources(HAYFIELD_ASSET_DIR),
      _physics(std::make_unique<PhysicsWorld>(*this)),
      _touch(std::make_unique<TouchInput>(*this)),
      _keys(std::make_unique<KeyInput>()),
      _tweens(std::make_unique<TweenManager>(*this)),
      _cameras(std::make_unique<CameraBrain>()) {}

Scene::~Scene() {
    // Sequences, calls and pollers refer to components: end them before the objects go.
    _routines.Clear();
    _delayed.Clear();
    _pollers.clear();
    _clickListeners.clear();
}

void Scene::NotifyClick() {
    for (auto& heard : _clickListeners) heard();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    _objects.push_back(_arena.Make<GameObject>(*this, std::move(name)));
    GameObject* o = _objects.back().get();
    _roots.push_back(o);
    if (parent) o->SetParent(parent, false);
    return o;
}

// An equal word already in the set is returned instead of stored again. Set elements stay in place
// when the table grows, so earlier references remain valid.
const std::string& Scene::Word(std::string text) {
    return *_words.insert(std::move(text)).first;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* r : _roots) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        // Several roots may share a name: if this one lacks the rest of the path, the search goes
        // on to the next.
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::RemoveRoot(GameObject* o) {
    std::erase(_roots, o);
}

void Scene::GuardStructuralChange(const std::string& what) const {
    if (_treeWalks > 0)
        throw std::logic_error("structural change while the scene tree is walked: " + what +
                               "; defer it to after the walk (a delayed call, Invoke(..., 0), "
                               "or the next Update)");
}

// Components run in the order they were registered. Awake runs even on an inactive component, and
// before its first OnEnable.
void Scene::Register(Component& c, unsigned hookMask) {
    if (hookMask & hooks::kUpdate) _updaters.push_back(&c);
    if (hookMask & hooks::kFixedUpdate) _fixedUpdaters.push_back(&c);
    if (hookMask & hooks::kLateUpdate) _lateUpdaters.push_back(&c);
    if (hookMask & hooks::kTriggers) ++_triggerListenerAdds;
    SafeCall(c, "Awake", [&] { c.Awake(); });
    RefreshEnabledState(c);
}

void Scene::RefreshEnabledState(Component& c) {
    const bool on = c.isActiveAndEnabled();
    if (on == c._enabledNotified) return;
    // Set before the callbacks, so a nested call that finds the same state returns early. It also
    // pairs each +1 of the mover count below with one -1.
    c._enabledNotified = on;
    if (c._movesByPhysics) c._gameObject->_physicsMovers += on ? 1 : -1;
    if (on) {
        SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
        // Start comes once in a component's life; enabling it again later brings only OnEnable.
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _pendingStarts.push_back(&c);
        }
    } else {
        if (_routines.CountOf(&c) > 0) _routines.StopAllOf(&c);
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::LogError(Component& c, const char* hook, const char* what) {
    _log.Write("error in " + ReadableTypeName(typeid(c)) + "." + hook + " on " +
               c.gameObject().Path() + ": " + what);
}

void Scene::Start() {
    RunStarts();
}

void Scene::RunStarts() {
    std::vector<Component*> starts;
    // A Start that enables further components fills the emptied member list, so theirs wait for
    // the next RunStarts and this loop's vector stays unchanged.
    starts.swap(_pendingStarts);
    for (Component* c : starts) {
        // Cleared before the check, so a component that was switched off meanwhile can queue again
        // when it is next enabled.
        c->_startQueued = false;
        if (c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        SafeCall(*c, "Start", [&] { c->Start(); });
    }
}

void Scene::RunHook(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // Components added during the walk are appended; they have not started yet.
    const size_t count = list.size();
    // Goes by index because a hook may add components, and the growing vector may then move its
    // elements.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->_started || !c->isActiveAndEnabled()) continue;
        SafeCall(*c, name, [&] { (c->*hook)(); });
    }
}

void Scene::RunFixedSteps(double dt) {
    _fixedAccrued += dt;
    // At 1/60 s a frame, the first frame accrues 0.0167 and runs no step; the second reaches
    // 0.0333, runs one and keeps 0.0133. Six frames give five steps, the last of them at a sum of
    // about 0.02, where the epsilon absorbs rounding.
    while (_fixedAccrued + kTimeEpsilon >= kFixedStep) {
        _fixedAccrued -= kFixedStep;
        RunHook(_fixedUpdaters, &Component::FixedUpdate, "FixedUpdate");
        _physics->Step(kFixedStep);
    }
}

void Scene::Step(double dt) {
    if (_paused) return;
    ++_frame;
    _time += dt;
    _deltaTime = static_cast<float>(dt);
    RunStarts();
    RunFixedSteps(dt);
    _touch->DeliverEvents();
    RunHook(_updaters, &Component::Update, "Update");
    for (auto& poll : _pollers) poll();
    _delayed.RunDue(_time);
    _routines.ResumeDue(_time, _frame);
    _tweens->Update();
    RunHook(_lateUpdaters, &Component::LateUpdate, "LateUpdate");
    _cameras->Update(_deltaTime);
}
