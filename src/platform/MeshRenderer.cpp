/*
 * Supplies a mesh's material and model matrix; the private material copy is made on first access
 * and dropped when a new shared material is set.
 */
#include "platform/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"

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
    // Vertices are scaled first, then offset, then placed by the transform, so the mesh scale
    // leaves the offset alone.
    Mat4 m = transform().localToWorld();
    m = glm::translate(m, _meshOffset);
    return glm::scale(m, _meshScale);
}
