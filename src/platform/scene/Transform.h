// Placement of a scene object: local position, rotation (quaternion) and scale
// relative to its parent; world placement is derived on request.
//
//   obj->transform().SetPosition({5, 0, 18});       // world
//   obj->transform().SetLocalRotation(math::Euler(0, 90, 0));
//   Vec3 ahead = obj->transform().forward();
//
// The hierarchy itself (parent, children) belongs to GameObject.
#pragma once

#include <cstdint>

#include "platform/base/MathTypes.h"
#include "platform/scene/ObjectArena.h"

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }
    Transform* parent() const;

    const Vec3& localPosition() const { return _localPosition; }
    const Quat& localRotation() const { return _localRotation; }
    const Vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;  // world
    Quat rotation() const;  // world
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const;  // world, degrees

    Mat4 LocalMatrix() const;  // to the parent's space
    Mat4 localToWorld() const;
    // The same, kept between calls: made again only when this transform, its
    // parent or one above changed since (the renderer asks for thousands of
    // still tufts every frame).
    const Mat4& WorldMatrix() const;
    // The same when the parent's WorldMatrix() was taken just before, with no
    // change since (a walk down the tree): nothing is checked above the parent.
    const Mat4& WorldMatrixBelowParent() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;

    Vec3 forward() const;  // world +Z of this object
    Vec3 right() const;
    Vec3 up() const;

    // Counts every change of this transform's own local values; a reader that
    // caches derived data (physics, rendering) compares it with its last look.
    uint32_t changeCount() const { return _changeCount; }
    // Counts the changes of the local rotation or scale to another value (a
    // car driving straight, its turn set again every frame, keeps it).
    uint32_t turnCount() const { return _turnCount; }

  private:
    struct KeptWorld {  // the kept world matrix and what it was made from
        Mat4 world{1.f};
        uint32_t version = 0;   // counts the times `world` was made
        uint32_t madeAt = ~0u;  // the _changeCount it was made at
        uint32_t parentVersion = 0;
        const Transform* parent = nullptr;
    };
    const Mat4& RefreshWorld(const Transform* parent) const;
    void Changed();  // a local value was set

    GameObject& _owner;
    Vec3 _localPosition{0.f};
    Quat _localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 _localScale{1.f};
    uint32_t _changeCount = 0;
    uint32_t _turnCount = 0;
    // Made in the scene's arena when the world matrix is first asked for: ten thousand
    // bales wait at home in their tufts, hidden, and are never drawn there.
    mutable ArenaPtr<KeptWorld> _kept;
};
