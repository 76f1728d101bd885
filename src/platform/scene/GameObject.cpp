/*
 * Keeps the object tree consistent as objects are renamed, switched, moved and given components.
 * Activity flows down: each object caches whether it and its ancestors are active. Revision counts
 * flow up, from the changed object to its root. Child lists and components take their room from
 * the scene's arena.
 */
#include "platform/scene/GameObject.h"

#include <stdexcept>

#include "platform/scene/Scene.h"

namespace {
// The room a list is given with its first entry: a tuft has three components and a
// bale four; most parents hold one child (a tuft its bale) or a few.
constexpr uint32_t kFirstComponents = 4;
constexpr uint32_t kFirstChildren = 2;
}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(scene), _name(&scene.Word(std::move(name))), _tag(&scene.Word("Untagged")) {}

GameObject::~GameObject() {
    // The components were built by placement new in arena room, so a plain delete would be wrong
    // here.
    for (Component* c : _components) InArena{}(c);
}

void GameObject::SetName(std::string name) {
    _name = &_scene.Word(std::move(name));
}

void GameObject::SetTag(std::string tag) {
    _tag = &_scene.Word(std::move(tag));
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    CountTreeChange();
    PropagateActive();
}

void GameObject::PropagateActive() {
    const bool now = _activeSelf && ParentActive();
    // Children depend on this object only through this flag, so an unchanged value ends the
    // descent; switching an object under an inactive parent runs no hooks.
    if (now == _activeInHierarchy) return;
    const Scene::TreeWalk walk(_scene);
    // Must precede both loops, since isActiveAndEnabled() and the children's ParentActive() read
    // it.
    _activeInHierarchy = now;
    for (Component* c : _components) _scene.RefreshEnabledState(*c);
    for (GameObject* child : _children) child->PropagateActive();
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    _scene.GuardStructuralChange("SetParent of " + *_name);
    // Checked before any link changes, so a refused move leaves the tree as it was.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) throw std::invalid_argument("SetParent would make a cycle: " + *_name);

    const Vec3 worldPos = _transform.position();
    const Quat worldRot = _transform.rotation();
    const Vec3 worldScale = _transform.lossyScale();

    if (_parent) {
        // Counts the old ancestors while they can still be reached; the call after relinking
        // counts the new ones.
        _parent->CountTreeChange();
        _parent->_children.Erase(this);
    } else {
        _scene.RemoveRoot(this);
    }
    _parent = parent;
    if (_parent)
        _parent->_children.PushBack(_scene.arena(), this, kFirstChildren);
    else
        _scene.AddRoot(this);
    CountTreeChange();  // and the new parents'

    if (keepWorld) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
        const Vec3 ps = _parent ? _parent->transform().lossyScale() : Vec3(1.f);
        // World scale 3 under a parent of scale 2 gives local scale 1.5.
        _transform.SetLocalScale(worldScale / ps);
    }
    PropagateActive();
}

void GameObject::SetAsLastSibling() {
    if (!_parent || _parent->_children.back() == this) return;
    _scene.GuardStructuralChange("SetAsLastSibling of " + *_name);
    _parent->_children.Erase(this);
    // The erase has just freed a slot, so this never takes new arena room.
    _parent->_children.PushBack(_scene.arena(), this, kFirstChildren);
    _parent->CountTreeChange();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child of that name wins and there is no going back: with two children "Coin",
        // "Coin/Text" searches only the first.
        for (GameObject* c : at->_children)
            if (*c->_name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + *_name : *_name;
}

void* GameObject::ComponentRoom(size_t bytes, size_t align) {
    return _scene.arena().Allocate(bytes, align);
}

void GameObject::Attach(Component* c, unsigned hookMask) {
    c->_gameObject = this;
    // The six hook bits add up to 63 at most, so a byte holds them.
    c->_hookMask = static_cast<uint8_t>(hookMask);
    _components.PushBack(_scene.arena(), c, kFirstComponents);
    _triggerHooks |= hookMask & hooks::kTriggers;
    CountTreeChange();
    _scene.Register(*c, hookMask);
}
