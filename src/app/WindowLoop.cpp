#include "app/WindowLoop.h"

#ifdef HAYFIELD_HAS_WINDOW

#include "app/FrameLog.h"
#include "app/GameSession.h"
#include "app/StateReport.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GameWindow.h"

WindowLoop::WindowLoop(GameWindow& window, GameSession& session, FrameLog* frames)
    : _window(window), _session(session), _frames(frames) {
    window.SetClickObserver([&session](UiButton& b) { session.RecordClick(b); });
    window.SetFocusListener([&session](bool focused) { session.SetAppForeground(focused); });
    // Frame 0 is the launch state, as the automation runner makes it, so the
    // window's first screen size reaches the scene where a replay's `screen` does.
    session.scene().Start();
}

bool WindowLoop::Frame(int steps) {
    FrameLog::Frame times;
    if (_frames) times = _frames->Begin();
    if (!_window.PumpEvents(_session.scene())) return false;
    _session.StepFrames(steps);
    times.StepsDone();
    _window.Render(_session.scene());
    if (_window.TakePause()) _session.SaveNow();  // a phone may end a paused app
    if (_frames)
        _frames->End(times, static_cast<long>(_session.scene().frameCount()), steps,
                     OpenViewNames(_session));
    return true;
}

#endif
