// The look of a scene object: a procedural model (MeshShape), a material and
// whether it casts a shadow. Plain data; the window's renderer draws every
// MeshRenderer whose object is active in the hierarchy, and a headless run
// simply never looks at them.
//
// Renderers that share a (mesh, material) pair are drawn together in one
// instanced draw, so give the thousands of tufts and bales shared materials
// (one per grass level) and keep per-renderer materials for the few objects
// that animate their own (the water):
//
//   auto* r = tuft->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::GrassTuft), grass1);
//   r->SetSharedMaterial(grassLevMaterList[level - 1]);   // all tufts of that level
//   water->GetComponent<MeshRenderer>()->material().SetTextureOffset("_BaseMap", {u, 0});
//   body->SetMeshPlacement({0, 0.2f, 0}, {1.2f, 0.6f, 2.f});  // model inside the object
//
// The model is placed by the object's world transform times the mesh placement
// (offset in the object's local units, then per-axis scale), so a prefab can
// size its model without scaling the object's children.
//
// Tufts and bales, twenty thousand on a big map, have neither an own material nor a
// mesh placement: those live in a side record made on first use, not in every renderer.
#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"
#include "platform/scene/Component.h"

class MeshRenderer final : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshShape mesh, MaterialRef material)
        : _mesh(mesh), _sharedMaterial(std::move(material)) {}

    const MeshShape& mesh() const { return _mesh; }
    void SetMesh(const MeshShape& mesh) { _mesh = mesh; }

    // The material the renderer draws with: its own copy if one was made, else the shared one.
    const MaterialRef& drawMaterial() const {
        return _extras && _extras->ownMaterial ? _extras->ownMaterial : _sharedMaterial;
    }
    const MaterialRef& sharedMaterial() const { return _sharedMaterial; }
    // Setting a shared material drops this renderer's own copy.
    void SetSharedMaterial(MaterialRef material);
    // This renderer's own material: a copy of the shared one, made on first use.
    Material& material();
    bool hasOwnMaterial() const { return _extras && _extras->ownMaterial; }

    bool castShadows() const { return _castShadows; }
    void SetCastShadows(bool on) { _castShadows = on; }

    const Vec3& meshOffset() const { return _extras ? _extras->meshOffset : kNoOffset; }
    const Vec3& meshScale() const { return _extras ? _extras->meshScale : kUnitScale; }
    void SetMeshPlacement(const Vec3& offset, const Vec3& scale);
    // World matrix of the model: the object's placement times the mesh placement.
    Mat4 ModelMatrix() const;
    // The same from an object world matrix already at hand (the renderer's tree walk).
    Mat4 ModelMatrix(const Mat4& objectToWorld) const;

  private:
    struct Extras {  // what few renderers have
        MaterialRef ownMaterial;
        Vec3 meshOffset{0.f};
        Vec3 meshScale{1.f};
    };
    static inline const Vec3 kNoOffset{0.f};
    static inline const Vec3 kUnitScale{1.f};
    Extras& extras();

    MeshShape _mesh;
    MaterialRef _sharedMaterial;
    std::unique_ptr<Extras> _extras;  // null: no own material, the model as it is
    bool _castShadows = true;
};
