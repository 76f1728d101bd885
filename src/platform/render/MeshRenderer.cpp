/*
 * Keeps one renderer's choice between a shared material and its own copy, and composes the model's
 * world matrix.
 */
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Transform.h"

void MeshRenderer::SetSharedMaterial(MaterialRef material) {
    _sharedMaterial = std::move(material);
    _ownMaterial.reset();
}

Material& MeshRenderer::material() {
    if (!_ownMaterial)
        _ownMaterial = std::make_shared<Material>(_sharedMaterial ? *_sharedMaterial : Material{});
    return *_ownMaterial;
}

Mat4 MeshRenderer::ModelMatrix() const {
    return ModelMatrix(transform().localToWorld());
}

Mat4 MeshRenderer::ModelMatrix(const Mat4& objectToWorld) const {
    if (_meshOffset == Vec3(0.f) && _meshScale == Vec3(1.f)) return objectToWorld;
    // The scale applies first, so with offset y 0.2 and scale y 0.6 a vertex at y 1 lands at 0.8.
    return glm::scale(glm::translate(objectToWorld, _meshOffset), _meshScale);
}
