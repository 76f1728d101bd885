// A sphere collider: `center` and `radius` in the object's local units; the
// radius is scaled by the largest axis of the object's world scale. The
// radius may change at run time (the pickup boost widens the car's sphere).
//
//   auto* pickup = car->AddComponent<SphereCollider>(2.4f);
//   pickup->SetIsTrigger(true);
//   pickup->SetRadius(20.f);   // seen at the next physics step
#pragma once

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float radius() const { return _radius; }
    void SetRadius(float local);

  protected:
    PhysicsShape MakeShape(const Vec3& position, const Quat& rotation,
                           const Vec3& scale) const override;

  private:
    float _radius;  // local units
};
