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
#pragma once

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
        return _ownMaterial ? _ownMaterial : _sharedMaterial;
    }
    const MaterialRef& sharedMaterial() const { return _sharedMaterial; }
    // Setting a shared material drops this renderer's own copy.
    void SetSharedMaterial(MaterialRef material);
    // This renderer's own material: a copy of the shared one, made on first use.
    Material& material();
    bool hasOwnMaterial() const { return static_cast<bool>(_ownMaterial); }

    bool castShadows() const { return _castShadows; }
    void SetCastShadows(bool on) { _castShadows = on; }

    const Vec3& meshOffset() const { return _meshOffset; }
    const Vec3& meshScale() const { return _meshScale; }
    void SetMeshPlacement(const Vec3& offset, const Vec3& scale) {
        _meshOffset = offset;
        _meshScale = scale;
    }
    // World matrix of the model: the object's placement times the mesh placement.
    Mat4 ModelMatrix() const;
    // The same from an object world matrix already at hand (the renderer's tree walk).
    Mat4 ModelMatrix(const Mat4& objectToWorld) const;

  private:
    MeshShape _mesh;
    MaterialRef _sharedMaterial;
    MaterialRef _ownMaterial;
    bool _castShadows = true;
    Vec3 _meshOffset{0.f};
    Vec3 _meshScale{1.f};
};
