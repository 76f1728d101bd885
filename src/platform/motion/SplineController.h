// Moves its object along a Spline at a speed, like a train on its track.
//
//   auto* ctrl = trolley->AddComponent<SplineController>();
//   ctrl->SetSpline(track);
//   ctrl->SetInitialPosition(0.036f);
//   ctrl->Prepare();                 // back to the initial position, placed now
//   ctrl->SetSpeed(6.f);             // world units per second along the curve
//
// The position is relative, 0..1 of the spline's length. Each frame (Update)
// it advances by speed × frame time / length and places the object there,
// facing along the curve when orientToPath is on. At an end of the curve the
// end action decides: Stop holds it there (speed is kept, motion ends), Loop
// starts over, PingPong turns back. The end callback runs each time an end is
// reached. Prepare also works before the object has started.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Spline;

enum class SplineEnd { Stop, Loop, PingPong };

class SplineController : public Component {
  public:
    void SetSpline(Spline* spline) { _spline = spline; }
    Spline* spline() const { return _spline; }
    void SetSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }
    float speed() const { return _speed; }
    void SetInitialPosition(float relative) { _initialPosition = relative; }
    float initialPosition() const { return _initialPosition; }
    void SetEndAction(SplineEnd end) { _end = end; }
    SplineEnd endAction() const { return _end; }
    void SetOrientToPath(bool on) { _orientToPath = on; }
    void SetOnEnd(std::function<void()> onEnd) { _onEnd = std::move(onEnd); }

    // Back to the initial position, moving forwards, and placed there now.
    void Prepare();
    float position() const { return _position; }  // relative 0..1
    void SetPosition(float relative);             // placed now
    bool atEnd() const { return _atEnd; }

    void Update() override;
    // Moves by `seconds` of travel; Update calls it with the frame time.
    void Advance(float seconds);

  private:
    void Place();
    float Wrap(float p);

    Spline* _spline = nullptr;
    float _speed = 0.f;            // world units per second
    float _initialPosition = 0.f;  // relative
    float _position = 0.f;         // relative
    float _direction = 1.f;        // -1 while a ping-pong runs back
    bool _atEnd = false;
    bool _orientToPath = true;
    SplineEnd _end = SplineEnd::Stop;
    std::function<void()> _onEnd;
};
