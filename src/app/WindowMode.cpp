#include "app/WindowMode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/AutomationRunner.h"
#include "app/CrashReport.h"
#include "app/FixedStepClock.h"
#include "app/FrameLog.h"
#include "app/GameSession.h"
#include "app/ReplayMode.h"
#include "app/ScriptCommand.h"
#include "app/WindowLoop.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#ifdef HAYFIELD_HAS_WINDOW
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sqlite/DataFolderLock.h"
#endif

#ifdef HAYFIELD_HAS_WINDOW

namespace {

// Real seconds since the last call: the window's frame time.
class FrameTimer {
  public:
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double dt = std::chrono::duration<double>(now - _last).count();
        _last = now;
        return dt;
    }

  private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

// The window's frames until it closes or `next` returns -1. `next` says how
// many game steps each frame runs (the player's: as real time allows). An
// error that escapes a step leaves the crash report before it goes on up.
template <class NextSteps>
void PlayFrames(GameWindow& window, GameSession& session, const AppOptions& options,
                NextSteps&& next) {
    CrashReport crash(session);
    std::unique_ptr<FrameLog> frames;
    if (options.frameLog) frames = std::make_unique<FrameLog>(*options.frameLog);
    WindowLoop loop(window, session, frames.get());
    try {
        FrameTimer timer;
        for (;;) {
            const int steps = next(timer.Lap());
            if (steps < 0 || !loop.Frame(steps)) return;
        }
    } catch (const RenderError&) {
        throw;
    } catch (const std::exception& e) {
        crash.Write(e.what());
        throw;
    }
}

}  // namespace

int RunWindow(const AppOptions& options) {
    try {
        GameWindow window;
        const bool offscreen = options.screenshot.has_value();
        const glm::ivec2 size{options.windowWidth, options.windowHeight};
        if (options.fontFile.empty())
            window.Open(size, offscreen);
        else
            window.Open(size, offscreen, options.fontFile);
        // Offscreen pictures need no sound: the session's null device takes it.
        SdlAudioDevice audio;
        GameSession session(options, offscreen ? nullptr : &audio);
        session.scene().log().SetEcho(!offscreen);
        session.SetScreenshotter([&window](const std::string& path) { window.Screenshot(path); });

        if (offscreen) {
            // Frame-exact like the headless runner: the picture repeats for a seed.
            for (int i = 0; i < options.screenshotFrames; ++i) {
                session.StepFrames(1);
                window.Render(session.scene());
            }
            window.Screenshot(*options.screenshot);
            return 0;
        }
        FixedStepClock clock;
        PlayFrames(window, session, options, [&clock](double dt) { return clock.Advance(dt); });
        return 0;
    } catch (const RenderError& e) {
        std::fprintf(stderr, "hayfield: %s\n", e.what());
        return 3;
    } catch (const FolderInUse& e) {
        // A player who started the game twice sees why the second one does not open
        // (in English: the system's message box may have no Chinese glyphs).
        std::fprintf(stderr, "hayfield: %s\n", e.what());
        GameWindow::ShowError("Hayfield", e.what());
        return 1;
    }
}

// Plays the journal's commands, its `frames` at the pace of real time; the
// player's mouse and touches are not taken. Answers are dropped, errors (a
// departure among them) go to stderr.
int RunWindowReplay(const AppOptions& options) {
    try {
        const ReplayPlan plan = PrepareReplay(options);
        GameWindow window;
        const glm::ivec2 size{plan.options.windowWidth, plan.options.windowHeight};
        if (options.fontFile.empty())
            window.Open(size, false);
        else
            window.Open(size, false, options.fontFile);
        window.SetTakesInput(false);
        GameSession session(plan.options);
        session.scene().log().SetEcho(true);
        session.SetScreenshotter([&window](const std::string& path) { window.Screenshot(path); });
        AutomationRunner runner(session);
        std::ifstream in(*options.replay);
        FixedStepClock clock;
        int line = 0, framesLeft = 0;
        PlayFrames(window, session, options, [&](double dt) {
            std::string text;
            while (framesLeft == 0 && std::getline(in, text)) {
                ++line;
                const auto cmd = ParseScriptLine(text, line);
                if (cmd && cmd->name == "frames" && cmd->words.size() == 1) {
                    framesLeft = std::max(0, std::atoi(cmd->words[0].c_str()));
                    break;
                }
                std::ostringstream answer;
                runner.RunLine(text, line, answer);
                if (answer.str().find("\"error\"") != std::string::npos) std::cerr << answer.str();
            }
            if (framesLeft == 0) return -1;  // the journal is over
            const int steps = std::min(framesLeft, clock.Advance(dt));
            framesLeft -= steps;
            return steps;
        });
        std::cerr << runner.digests().Summary().dump() << "\n";
        return runner.digests().departed() ? 1 : 0;
    } catch (const RenderError& e) {
        std::fprintf(stderr, "hayfield: %s\n", e.what());
        return 3;
    }
}

#else

int RunWindowReplay(const AppOptions&) {
    std::fprintf(stderr, "hayfield: this build has no window; use --headless --replay\n");
    return 2;
}

int RunWindow(const AppOptions&) {
    std::fprintf(stderr, "hayfield: this build has no window; use --headless\n");
    return 2;
}

#endif
