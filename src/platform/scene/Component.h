// A behaviour attached to a scene object. The scene calls its hooks in the
// fixed frame order written down in Scene.h:
//
//   Awake        once, when the component is added
//   OnEnable     each time it becomes active and enabled
//   Start        once, at the start of the first frame after it first became active
//   FixedUpdate  every physics step (0.02 s)        OnTrigger*  after each step
//   Update       every frame                        LateUpdate  after tweens
//   OnDisable    each time it stops being active and enabled
//
// Only components that override Update, FixedUpdate or LateUpdate are walked
// per frame, so tens of thousands of passive components cost nothing.
// An error thrown from a hook ends that hook, is logged, and the frame goes on.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/scene/Routine.h"

class Collider;
class GameObject;
class Log;
class GameRandom;
class Scene;
class Transform;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    Log& log() const;
    GameRandom& random() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return _started; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Starts a timed sequence owned by this component; its first stretch runs now.
    uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(uint64_t id);
    void StopAllCoroutines();

    // Runs `method` of this component once, `seconds` of game time from now.
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        static_assert(std::is_base_of_v<Component, T>);
        T* self = static_cast<T*>(this);
        AddDelayedCall(
            MethodKey(method), [self, method] { (self->*method)(); }, seconds);
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsDelayedCallPending(MethodKey(method));
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelDelayedCall(MethodKey(method));
    }
    void CancelInvoke();

  protected:
    Component() = default;
    // For rigid bodies and character controllers: while active and enabled, this
    // component moves its object and everything below it, which the physics asks
    // of every collider it places (GameObject::physicsMovers).
    void MarkAsPhysicsMover() { _movesByPhysics = true; }

  private:
    friend class GameObject;
    friend class Scene;

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void AddDelayedCall(std::string key, std::function<void()> call, float seconds);
    bool IsDelayedCallPending(const std::string& key) const;
    void CancelDelayedCall(const std::string& key);

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledNotified = false;  // OnEnable ran and OnDisable has not yet
    bool _movesByPhysics = false;   // counted in its object's physicsMovers while notified
    uint8_t _hookMask = 0;          // hooks::Of of its class, kept by GameObject
};
