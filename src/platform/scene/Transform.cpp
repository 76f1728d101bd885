/*
 * Stores an object's local placement and derives its world placement through the chain of parents.
 * Most world getters recompute up to the root on each call, while WorldMatrix and
 * WorldMatrixBelowParent go through RefreshWorld, which keeps its result. The setters end in
 * Changed, whose count tells RefreshWorld that a kept matrix is stale.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

Transform* Transform::parent() const {
    GameObject* p = _owner.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    Changed();
}
void Transform::SetLocalRotation(const Quat& q) {
    const Quat turn = glm::normalize(q);
    // Compared after normalizing, so the same turn given at another length is not counted.
    if (turn != _localRotation) ++_turnCount;
    _localRotation = turn;
    Changed();
}
void Transform::SetLocalScale(const Vec3& s) {
    if (s != _localScale) ++_turnCount;
    _localScale = s;
    Changed();
}

// Runs even when the new value equals the old one, so any set makes the kept matrix stale.
void Transform::Changed() {
    ++_changeCount;
    _owner.CountTreeChange();
}

Vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(_localRotation));
}
void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(math::Euler(degrees));
}

// Scale applies first, then rotation, then translation: with scale 2, no turn and position x = 5,
// local x = 1 lands at 7, not 12.
Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

Mat4 Transform::localToWorld() const {
    const Transform* p = parent();
    return p ? p->localToWorld() * LocalMatrix() : LocalMatrix();
}
const Mat4& Transform::WorldMatrix() const {
    const Transform* p = parent();
    // Refreshes the ancestors from the root down, so the parent's version is current when
    // RefreshWorld compares it.
    if (p) p->WorldMatrix();
    return RefreshWorld(p);
}

const Mat4& Transform::WorldMatrixBelowParent() const {
    return RefreshWorld(parent());
}

const Mat4& Transform::RefreshWorld(const Transform* p) const {
    if (!_kept) _kept = _owner.scene().arena().Make<KeptWorld>();
    if (p && !p->_kept) p->WorldMatrix();  // a parent never asked for has none to give
    KeptWorld& k = *_kept;
    const uint32_t parentVersion = p ? p->_kept->version : 0;
    // When a parent moves, its matrix is remade and its version goes, say, from 3 to 4; the child
    // still holds 3 and remakes its own, though its own count stood still. The pointer check
    // catches a new parent that happens to have the same version.
    if (k.madeAt == _changeCount && k.parent == p && k.parentVersion == parentVersion)
        return k.world;
    k.world = p ? p->_kept->world * LocalMatrix() : LocalMatrix();
    k.madeAt = _changeCount;
    k.parent = p;
    k.parentVersion = parentVersion;
    ++k.version;
    return k.world;
}

// Needs a nonzero scale on every axis all the way up, as a flattened matrix has no inverse;
// SetPosition under a parent relies on this too.
Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * _localRotation : _localRotation;
}

// Multiplies axis by axis and ignores rotation, so it is exact only while no turned object sits
// under an unevenly scaled one.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = parent();
    // Undoes the parent's turn on the left, the reverse of rotation(): under a parent turned 90
    // degrees about Y, a world turn of 120 is stored as 30.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.f));
}
// Uses rotation alone, so position and scale have no effect and the length is kept.
Vec3 Transform::TransformDirection(const Vec3& local) const {
    return rotation() * local;
}

Vec3 Transform::forward() const {
    return rotation() * math::kForward;
}
Vec3 Transform::right() const {
    return rotation() * math::kRight;
}
Vec3 Transform::up() const {
    return rotation() * math::kUp;
}
