// A promise that everything under an object (its children and theirs; the
// object's own models are drawn as usual) draws inside a box in the object's
// local units, so the renderer can skip the whole subtree at once
// when neither the camera nor the sun's shadow box sees the box. A map cell
// declares its square with its fences and tufts; the cell's two hundred tufts
// then cost one test when it is off screen instead of two hundred.
//
//   cell->AddComponent<CullBounds>(Vec3(0, 1, 0), Vec3(4.5f, 1.f, 4.5f));
//
// Whatever leaves the box must leave the subtree too (a thrown bale is
// re-parented to the world), or it vanishes while the box is out of view.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class CullBounds final : public Component {
  public:
    CullBounds(const Vec3& centre, const Vec3& halfExtents)
        : _centre(centre), _halfExtents(halfExtents) {}

    const Vec3& centre() const { return _centre; }
    const Vec3& halfExtents() const { return _halfExtents; }

  private:
    Vec3 _centre;
    Vec3 _halfExtents;
};
