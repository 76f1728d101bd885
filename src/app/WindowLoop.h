// One frame of the game window after another: the player's input, whole game
// steps of 1/60 s, one picture, and the save when the app is paused.
//
//   WindowLoop loop(window, session);   // starts the scene; pressed buttons go to the journal,
//                                       // focus changes pause and resume the game
//   FixedStepClock clock;
//   while (loop.Frame(clock.Advance(realSecondsSinceLastFrame))) {}
//
// Input comes in first, so what the player did before this frame reaches the
// scene before its steps, where a replay's journal lines put it too.
#pragma once

class FrameLog;
class GameSession;
class GameWindow;

class WindowLoop {
  public:
    // `frames` (may be null) hears the time of every frame.
    WindowLoop(GameWindow& window, GameSession& session, FrameLog* frames = nullptr);

    // Pumps the window's events, runs `steps` game steps, draws one picture;
    // false (and nothing stepped) once the player closed the window.
    bool Frame(int steps);

  private:
    GameWindow& _window;
    GameSession& _session;
    FrameLog* _frames;
};
