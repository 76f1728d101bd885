// The bot's finger: steers the car through the real touch input, as a player's
// thumb would. The finger goes down at the screen centre, and from the next
// frame on it sits at centre + kDragPx · (d.x, -d.z) for the wanted world
// direction d (the joystick maps the knob's right to +X and up-screen to +Z).
//
//   BotPilot pilot(scene.touch(), *car.move);
//   pilot.Steer(goal - carPos);   // before the frame is stepped
//   pilot.Release();              // lift the finger: the car stops
//
// While driving is switched off (a view covers the game) the finger is
// lifted, since a finger put down then would place no joystick.
#pragma once

#include "platform/base/MathTypes.h"

class MoveCtrl;
class TouchInput;

class BotPilot {
  public:
    BotPilot(TouchInput& touch, MoveCtrl& move) : _touch(touch), _move(move) {}

    // Hold the finger toward world direction `dir` (y ignored; zero releases).
    void Steer(const Vec3& dir);
    void Release();
    bool fingerDown() const { return _down; }

  private:
    TouchInput& _touch;
    MoveCtrl& _move;
    bool _down = false;
};
