// Vertex tints shared by the mesh builders (MeshBuilder*.cpp): a tint of kOwn
// takes the material's colour; Shade darkens or lightens a tint, keeping its
// "own colour" weight in w.
//
//   Box(pos, size, Shade(kOwn, 0.8f));   // the material's colour, a fifth darker
#pragma once

#include "platform/base/MathTypes.h"

namespace mesh_tints {

inline const Vec4 kOwn{1.f};  // takes the material colour (a building's walls, a skin's paint)

inline Vec4 Shade(const Vec4& tint, float k) {
    return {tint.x * k, tint.y * k, tint.z * k, tint.w};
}

}  // namespace mesh_tints
