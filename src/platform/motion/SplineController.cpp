/*
 * Advances a relative position along a spline and places the object there. Advance converts speed
 * and time into a share of the length, lets Wrap apply the end action, then calls Place. Wrap also
 * sets _atEnd and may flip _direction, so it has to run before Place, which uses the direction for
 * facing.
 */
#include "platform/motion/SplineController.h"

#include <cmath>

#include "platform/motion/Spline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

void SplineController::Prepare() {
    _position = _initialPosition;
    _direction = 1.f;
    _atEnd = false;
    Place();
}

void SplineController::SetPosition(float relative) {
    _position = relative;
    _atEnd = false;
    Place();
}

void SplineController::Update() {
    Advance(scene().deltaTime());
}

void SplineController::Advance(float seconds) {
    if (!_spline || _speed == 0.f || _spline->Length() <= 0.f) return;
    if (_atEnd && _end == SplineEnd::Stop) return;
    _atEnd = false;  // Loop and PingPong report an end only on the frame they reach it
    _position += _direction * _speed * seconds / _spline->Length();
    _position = Wrap(_position);
    Place();
    // Last, so the callback sees the object already placed and may change position or speed.
    if (_atEnd && _onEnd) _onEnd();
}

float SplineController::Wrap(float p) {
    if (p >= 0.f && p <= 1.f) return p;
    const bool pastEnd = p > 1.f;
    switch (_end) {
        case SplineEnd::Stop:
            _atEnd = true;
            return pastEnd ? 1.f : 0.f;
        case SplineEnd::Loop:
            _atEnd = true;
            // 1.2 becomes 0.2, and -0.1 when running backwards becomes 0.9.
            return p - std::floor(p);
        case SplineEnd::PingPong:
            _atEnd = true;
            _direction = -_direction;
            // Reflects the overshoot: 1.2 becomes 0.8, and -0.1 becomes 0.1.
            return pastEnd ? 2.f - p : -p;
    }
    return p;
}

void SplineController::Place() {
    if (!_spline) return;
    transform().SetPosition(_spline->PositionAt(_position));
    if (_orientToPath) {
        // Faces the way of travel; a negative speed on a returning ping-pong cancels out to
        // forwards.
        const float sign = _direction * (_speed < 0.f ? -1.f : 1.f);
        transform().SetRotation(math::LookRotation(sign * _spline->DirectionAt(_position)));
    }
}
