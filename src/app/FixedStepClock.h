// Game time of the window in whole steps of 1/60 s, as headless runs step it.
//
//   FixedStepClock clock;
//   const int steps = clock.Advance(realSecondsSinceLastFrame);
//   session.StepFrames(steps);   // then draw once
//
// Real frame time accrues; each whole 1/60 s of it is one game step. At most
// kMaxStepsPerFrame steps run per drawn frame: after a longer stall (dragging
// the window, a breakpoint) the rest is dropped, so a slow machine plays
// slower instead of spiralling into ever longer frames. The rules of the game
// then see the same steps in the window as in a headless replay.
#pragma once

class FixedStepClock {
  public:
    static constexpr double kStep = 1.0 / 60.0;  // seconds of game time per step
    static constexpr int kMaxStepsPerFrame = 4;

    // Whole steps due after `realSeconds` more of real time (negative: none).
    int Advance(double realSeconds);
    // The share of a step accrued but not yet run, 0..1 (for a drawn picture
    // that interpolates between the last two steps).
    double leftover() const { return _accrued / kStep; }

  private:
    double _accrued = 0.0;  // seconds of real time not yet stepped
};
