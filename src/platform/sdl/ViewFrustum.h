// The six planes of a view-projection matrix, to skip what a pass cannot see.
//
//   const ViewFrustum view(projection * view);
//   if (view.SeesSphere(centre, radius)) draw(...);
//
// The planes are read off the matrix rows (clip -w <= x, y, z <= w), so the
// test works for the camera's perspective and the sun's orthographic box alike.
// A sphere that only touches a plane counts as seen.
#pragma once

#include <array>
#include <glm/gtc/matrix_access.hpp>

#include "platform/base/MathTypes.h"

class ViewFrustum {
  public:
    explicit ViewFrustum(const Mat4& viewProj) {
        const Vec4 row[4] = {glm::row(viewProj, 0), glm::row(viewProj, 1), glm::row(viewProj, 2),
                             glm::row(viewProj, 3)};
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis * 2] = Normalised(row[3] + row[axis]);
            _planes[axis * 2 + 1] = Normalised(row[3] - row[axis]);
        }
    }

    bool SeesSphere(const Vec3& centre, float radius) const {
        for (const Vec4& p : _planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }

  private:
    static Vec4 Normalised(const Vec4& p) { return p / glm::length(Vec3(p)); }

    std::array<Vec4, 6> _planes;  // normal (pointing inside) and offset
};
