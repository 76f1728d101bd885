/*
 * Evaluates a smooth curve through points at an even pace along its length. SetPoints and
 * SetClosed rebuild a table of cumulative lengths, sampled at equal parameter steps. A position
 * query turns its share of the length into a span and parameter through Locate, then evaluates
 * that span. Queries rely on the table matching the points, so whatever changes the points or the
 * closed flag must call Rebuild.
 */
#include "platform/motion/Spline.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace {
// Uniform Catmull-Rom through p1 (t = 0) and p2 (t = 1).
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}
}  // namespace

void Spline::SetPoints(std::vector<Vec3> localPoints) {
    _points = std::move(localPoints);
    Rebuild();
}

void Spline::SetClosed(bool closed) {
    _closed = closed;
    Rebuild();
}

int Spline::SpanCount() const {
    const int n = static_cast<int>(_points.size());
    if (n < 2) return 0;
    return _closed ? n : n - 1;
}

Vec3 Spline::Point(int i) const {
    const int n = static_cast<int>(_points.size());
    // The second modulo handles negative indices: with four points, -1 becomes 3.
    if (_closed) return _points[((i % n) + n) % n];
    // Repeats the end points as neighbours for the outer spans. The list must not be empty, or the
    // clamp range is invalid.
    return _points[std::clamp(i, 0, n - 1)];
}

Vec3 Spline::SpanPoint(int span, float t) const {
    return CatmullRom(Point(span - 1), Point(span), Point(span + 1), Point(span + 2), t);
}

void Spline::Rebuild() {
    _table.clear();
    _length = 0.f;
    const int spans = SpanCount();
    if (spans == 0) return;
    // One entry per sample plus the leading zero: three open points make 2 * 24 + 1 = 49.
    _table.reserve(static_cast<size_t>(spans * kSamplesPerSpan) + 1);
    _table.push_back(0.f);
    Vec3 last = SpanPoint(0, 0.f);
    for (int s = 0; s < spans; ++s) {
        for (int k = 1; k <= kSamplesPerSpan; ++k) {
            const Vec3 p = SpanPoint(s, static_cast<float>(k) / kSamplesPerSpan);
            _length += glm::length(p - last);
            _table.push_back(_length);
            last = p;
        }
    }
}

void Spline::Locate(float relative, int& span, float& t) const {
    const float d = relative * _length;
    // First sample at or past d; interpolate inside the sample step before it.
    auto it = std::lower_bound(_table.begin(), _table.end(), d);
    // At least 1, because a distance of 0 finds entry 0, which has no step before it.
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - _table.begin(), 1));
    i = std::min(i, _table.size() - 1);
    const float a = _table[i - 1], b = _table[i];
    const float inStep = b > a ? (d - a) / (b - a) : 0.f;
    const float sample = static_cast<float>(i - 1) + std::clamp(inStep, 0.f, 1.f);
    // Sample 29.5 is span 1, t about 0.23. The very end of two spans, sample 48, would be span 2;
    // the cap makes it span 1 with t = 1.
    span = std::min(static_cast<int>(sample) / kSamplesPerSpan, SpanCount() - 1);
    t = sample / kSamplesPerSpan - static_cast<float>(span);
}

Vec3 Spline::LocalPositionAt(float relative) const {
    if (_points.empty()) return Vec3(0.f);
    if (SpanCount() == 0 || _length <= 0.f) return _points.front();
    relative = _closed ? relative - std::floor(relative) : std::clamp(relative, 0.f, 1.f);
    int span;
    float t;
    Locate(relative, span, t);
    return SpanPoint(span, t);
}

Vec3 Spline::PositionAt(float relative) const {
    return transform().TransformPoint(LocalPositionAt(relative));
}

Vec3 Spline::DirectionAt(float relative) const {
    // Reaches 0.01 local units to either side, which is a share of 0.001 on a curve of length 10.
    const float step = _length > 0.f ? 0.01f / std::max(_length, 0.01f) : 0.f;
    float a = relative - step, b = relative + step;
    if (!_closed) {
        // At an open end one side stays on the end point, leaving a one-sided difference.
        a = std::clamp(a, 0.f, 1.f);
        b = std::clamp(b, 0.f, 1.f);
    }
    const Vec3 d = PositionAt(b) - PositionAt(a);
    const float len = glm::length(d);
    return len > 1e-7f ? d / len : transform().forward();
}
