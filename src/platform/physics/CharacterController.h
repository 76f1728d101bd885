// Moves its object by a displacement with collision, sliding along solid
// colliders (walls, doors, buildings) instead of stopping at them. The shape
// is an upright capsule (`radius`, `height` in world units, `center` offset
// from the object's world position, not rotated with it). It never passes
// through a solid collider however long the move: long moves are cut into
// steps of at most half the radius. The ground plane y = 0 holds it up.
//
//   auto* cc = car->AddComponent<CharacterController>(0.6f, 1.2f, Vec3(0, 0.6f, 0));
//   CollisionFlags hit = cc->Move(forward * speed * dt);
//   if (cc->isGrounded()) ...
//
// The capsule itself raises no trigger callbacks: give the object a trigger
// collider for that. Colliders on its object and below become moving
// colliders. Solid colliders on its own object and below are ignored.
#pragma once

#include <cstdint>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class Collider;

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool Any(CollisionFlags f, CollisionFlags bit) {
    return (static_cast<uint8_t>(f) & static_cast<uint8_t>(bit)) != 0;
}

class CharacterController : public Component {
  public:
    explicit CharacterController(float radius = 0.5f, float height = 2.f,
                                 const Vec3& center = Vec3(0.f, 1.f, 0.f))
        : _radius(radius), _height(height), _center(center) {
        MarkAsPhysicsMover();
    }

    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    float height() const { return _height; }  // whole capsule, caps included
    void SetHeight(float h) { _height = h; }
    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& c) { _center = c; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Moves by `displacement` (world units) and returns what was touched.
    CollisionFlags Move(const Vec3& displacement);
    bool isGrounded() const { return Any(_flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return _flags; }
    const Vec3& velocity() const { return _velocity; }  // of the last Move, units / s

    void OnEnable() override;

  private:
    struct Capsule {
        Vec3 a, b;  // segment ends (centres of the caps)
        float r;
    };
    Capsule CapsuleAt(const Vec3& position) const;
    // Pushes `position` out of every solid collider it overlaps.
    CollisionFlags Resolve(Vec3& position);
    bool PushOut(const Collider& other, Vec3& position, CollisionFlags& flags) const;
    bool IsOwn(const Collider& c) const;

    float _radius;
    float _height;
    Vec3 _center;
    int _layer = 0;
    CollisionFlags _flags = CollisionFlags::None;
    Vec3 _velocity{0.f};
};
