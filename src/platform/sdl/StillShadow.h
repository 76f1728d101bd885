// What the sun's shadow map was last drawn from: the sun's view and every
// caster's mesh, face culling and world matrix, in drawing order. When a frame
// would draw the map from exactly the same, the map still holds that picture
// and the pass is skipped: on the software rasterizer the shadow pass is a
// third of a frame, and the colour pass must wait for it. Anything that moves
// in the sun's view (the car, a flying bale, the camera's sun box) draws it again.
//
//   StillShadow still;
//   still.Begin(lightViewProj);
//   for (each casting group) still.Add(mesh, cullBack, models, sunOnly);
//   if (!still.SameAsDrawn()) DrawShadowPass(...);   // and it now counts as drawn
//   still.Forget();                                  // the map was drawn from something else
#pragma once

#include <cstring>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/render/MeshShape.h"

class StillShadow {
  public:
    void Begin(const Mat4& lightViewProj) {
        _now.clear();
        Put(&lightViewProj, sizeof lightViewProj);
    }
    void Add(const MeshShape& mesh, bool cullBack, const std::vector<Mat4>& models,
             const std::vector<Mat4>& sunOnly) {
        const int head[4] = {static_cast<int>(mesh.kind), mesh.detail, cullBack ? 1 : 0,
                             static_cast<int>(models.size() + sunOnly.size())};
        Put(head, sizeof head);
        Put(models.data(), models.size() * sizeof(Mat4));
        Put(sunOnly.data(), sunOnly.size() * sizeof(Mat4));
    }
    // True when this frame's inputs are those the map was drawn from; otherwise they
    // become the map's, as the caller draws it now.
    bool SameAsDrawn() {
        if (_valid && _now == _drawn) return true;
        _drawn.swap(_now);
        _valid = true;
        return false;
    }
    void Forget() { _valid = false; }

  private:
    void Put(const void* data, size_t bytes) {
        const size_t at = _now.size();
        _now.resize(at + bytes);
        if (bytes) std::memcpy(&_now[at], data, bytes);
    }

    std::vector<unsigned char> _now, _drawn;
    bool _valid = false;
};
