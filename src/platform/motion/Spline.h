// A curve through a list of points (a track): Catmull-Rom through every point,
// measured by arc length so that a relative position 0..1 is a share of the
// curve's length and a speed means the same everywhere on it.
//
//   auto* track = scene.CreateObject("Track0")->AddComponent<Spline>();
//   track->SetPoints({{0, 0, 50}, {10, 0, 60}, {0, 0, 80}});
//   Vec3 p = track->PositionAt(0.25f);      // world, a quarter of the way
//
// Points are local to the spline's object; positions and directions come out
// in world space. Lengths are measured in the object's local units (world
// units while the object is not scaled).
#pragma once

#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class Spline : public Component {
  public:
    static constexpr int kSamplesPerSpan = 24;  // arc-length table resolution

    void SetPoints(std::vector<Vec3> localPoints);
    const std::vector<Vec3>& points() const { return _points; }
    void SetClosed(bool closed);  // a loop: the last point runs back to the first
    bool closed() const { return _closed; }

    float Length() const { return _length; }  // local units
    // `relative` 0..1 (clamped; wrapped on a closed curve) along the length.
    Vec3 PositionAt(float relative) const;
    Vec3 DirectionAt(float relative) const;  // world, unit length (forward for a single point)
    Vec3 LocalPositionAt(float relative) const;

  private:
    int SpanCount() const;
    Vec3 Point(int i) const;  // clamped at the ends, wrapped when closed
    Vec3 SpanPoint(int span, float t) const;
    // The span and its parameter at a share of the length.
    void Locate(float relative, int& span, float& t) const;
    void Rebuild();

    std::vector<Vec3> _points;
    bool _closed = false;
    std::vector<float> _table;  // cumulative length at each sample
    float _length = 0.f;
};
