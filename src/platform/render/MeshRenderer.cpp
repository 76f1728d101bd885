/*
 * Keeps the seldom-needed state of a renderer in one record made on first write, and builds the
 * model matrix from it.
 */
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Transform.h"

MeshRenderer::Extras& MeshRenderer::extras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

void MeshRenderer::SetSharedMaterial(MaterialRef material) {
    _sharedMaterial = std::move(material);
    if (_extras) _extras->ownMaterial.reset();
}

Material& MeshRenderer::material() {
    MaterialRef& own = extras().ownMaterial;
    if (!own) own = std::make_shared<Material>(_sharedMaterial ? *_sharedMaterial : Material{});
    return *own;
}

void MeshRenderer::SetMeshPlacement(const Vec3& offset, const Vec3& scale) {
    // Default values need no record, but once one exists they are written too, or an earlier
    // placement would stay.
    if (!_extras && offset == kNoOffset && scale == kUnitScale) return;
    extras().meshOffset = offset;
    extras().meshScale = scale;
}

Mat4 MeshRenderer::ModelMatrix() const {
    return ModelMatrix(transform().localToWorld());
}

Mat4 MeshRenderer::ModelMatrix(const Mat4& objectToWorld) const {
    if (!_extras || (_extras->meshOffset == kNoOffset && _extras->meshScale == kUnitScale))
        return objectToWorld;
    // A model point is scaled first, then offset: with scale 0.6 and offset 0.2 in y, height 1
    // lands at local 0.8.
    return glm::scale(glm::translate(objectToWorld, _extras->meshOffset), _extras->meshScale);
}
