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
//
// The box also holds what the renderer found under it (`kept()`): every drawing
// renderer with its object's kept world matrix (Transform::WorldMatrix, a record that
// stays where it is while the scene lives), and the subtree's revision and the box's
// world matrix they were found at. While neither changes, the renderer goes down
// that list instead of walking two hundred tufts, and the matrices it points to are
// the ones the walk would make: a change to any of them changes the revision.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class MeshRenderer;

struct KeptRenderers {
    struct Entry {
        MeshRenderer* renderer;
        const Mat4* objectWorld;
    };
    std::vector<Entry> entries;  // in the order of the tree
    Mat4 boxWorld{0.f};
    uint32_t revision = 0;  // the box object's GameObject::treeRevision
    bool valid = false;  // false: walk the subtree (never walked, or it holds more than renderers)
    bool Holds(uint32_t treeRevision, const Mat4& world) const {
        return valid && revision == treeRevision && boxWorld == world;
    }
};

class CullBounds final : public Component {
  public:
    CullBounds(const Vec3& centre, const Vec3& halfExtents)
        : _centre(centre), _halfExtents(halfExtents) {}

    const Vec3& centre() const { return _centre; }
    const Vec3& halfExtents() const { return _halfExtents; }
    // The renderer's memory of the subtree; nothing else reads or writes it.
    KeptRenderers& kept() const { return _kept; }

  private:
    Vec3 _centre;
    Vec3 _halfExtents;
    mutable KeptRenderers _kept;
};
