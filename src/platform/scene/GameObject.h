// A scene object: name, tag, active flag, parent and children, a Transform and
// its components. Objects live as long as their scene; pooling is done by
// activating and deactivating, never by destroying.
//
//   GameObject* car = scene.CreateObject("Car");
//   auto* move = car->AddComponent<MoveCtrl>();
//   GameObject* label = scene.Find("Hud/Coin/Text");
//   car->SetActive(false);   // OnDisable on the subtree, its timed sequences end
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/ArenaList.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectArena.h"
#include "platform/scene/Transform.h"

class Scene;

namespace hooks {
enum : unsigned {
    kUpdate = 1,
    kFixedUpdate = 2,
    kLateUpdate = 4,
    kTriggerEnter = 8,
    kTriggerStay = 16,
    kTriggerExit = 32,
    kTriggers = kTriggerEnter | kTriggerStay | kTriggerExit
};

// Which per-frame and trigger hooks T overrides, found at compile time: the
// physics calls trigger hooks only on components that listen.
template <class T>
constexpr unsigned Of() {
    using TriggerHook = void (Component::*)(Collider&);
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        m |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        m |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>) m |= kTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) m |= kTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) m |= kTriggerExit;
    return m;
}
}  // namespace hooks

class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();  // its components go with it
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return _scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // Names and tags are kept once per scene (Scene::Word): tens of thousands of tufts
    // and bales share "Grass", "Hay" and their tags.
    const std::string& name() const { return *_name; }
    void SetName(std::string name);
    const std::string& tag() const { return *_tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return *_tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* parent() const { return _parent; }
    const ArenaList<GameObject*>& children() const { return _children; }
    // Counts the changes made to this object or anything under it: activity, parents,
    // components added or switched, transforms. A reader that keeps what it found
    // under an object (the renderer's map cells) compares it with its last look.
    uint32_t treeRevision() const { return _treeRevision; }
    void CountTreeChange() {
        for (GameObject* o = this; o; o = o->_parent) ++o->_treeRevision;
    }
    // keepWorld: the world placement stays as it was (position, rotation, scale).
    void SetParent(GameObject* parent, bool keepWorld = true);
    // Last among its parent's children: the UI draws it over its siblings and its
    // buttons take the clicks there. A root object stays where it is.
    void SetAsLastSibling();
    // Child by a path of names relative to this object ("Coin/Text"); nullptr if absent.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/Leaf" from the scene root.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        T* raw = ::new (ComponentRoom(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        Attach(raw, hooks::Of<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (Component* c : _components)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* c : _children)
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (Component* c : _components)
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        for (GameObject* c : _children) c->GetComponentsInChildren(out, includeInactive);
    }
    // Owned by the object, in the scene's arena.
    const ArenaList<Component*>& components() const { return _components; }
    // The hooks::Of mask of components()[i]; triggerHooks() joins the trigger bits of all.
    unsigned hookMask(size_t i) const { return _components[i]->_hookMask; }
    unsigned triggerHooks() const { return _triggerHooks; }
    // Enabled components on this object that move it by physics (rigid bodies,
    // character controllers): kept by the scene as they are enabled and disabled,
    // so placing a collider asks its ancestors a number, not their components.
    int physicsMovers() const { return _physicsMovers; }

  private:
    friend class Scene;  // keeps _physicsMovers
    // Components live in the scene's arena, beside its objects.
    void* ComponentRoom(size_t bytes, size_t align);
    void Attach(Component* component, unsigned hookMask);
    // Recomputes activeInHierarchy below this object and runs the enable hooks.
    void PropagateActive();
    bool ParentActive() const { return !_parent || _parent->_activeInHierarchy; }

    Scene& _scene;
    const std::string* _name;
    const std::string* _tag;
    Transform _transform{*this};
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    GameObject* _parent = nullptr;
    ArenaList<GameObject*> _children;
    ArenaList<Component*> _components;
    unsigned _triggerHooks = 0;
    int _physicsMovers = 0;
    uint32_t _treeRevision = 0;
};
