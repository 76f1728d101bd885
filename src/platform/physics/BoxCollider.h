// A box collider: `center` and `halfExtents` in the object's local units,
// oriented and scaled by the object's world placement.
//
//   auto* bale = obj->AddComponent<BoxCollider>(Vec3(0.25f, 0.2f, 0.3f));
//   bale->SetHalfExtents({0.3f, 0.2f, 0.3f});
#pragma once

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const Vec3& halfExtents = Vec3(0.5f)) : _halfExtents(halfExtents) {}

    const Vec3& halfExtents() const { return _halfExtents; }
    void SetHalfExtents(const Vec3& local);

  protected:
    PhysicsShape MakeShape(const Vec3& position, const Quat& rotation,
                           const Vec3& scale) const override;

  private:
    Vec3 _halfExtents;  // local units
};
