#include "app/WindowMode.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/GameSession.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#ifdef HAYFIELD_HAS_WINDOW
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/RenderError.h"
#endif

namespace {

constexpr double kLongestFrame = 0.1;  // seconds: a stall (dragging the window) is not game time

}  // namespace

#ifdef HAYFIELD_HAS_WINDOW

int RunWindow(const AppOptions& options) {
    try {
        GameWindow window;
        const bool offscreen = options.screenshot.has_value();
        const glm::ivec2 size{options.windowWidth, options.windowHeight};
        if (options.fontFile.empty())
            window.Open(size, offscreen);
        else
            window.Open(size, offscreen, options.fontFile);
        GameSession session(options);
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
        auto last = std::chrono::steady_clock::now();
        while (window.PumpEvents(session.scene())) {
            const auto now = std::chrono::steady_clock::now();
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            if (dt > kLongestFrame) dt = kLongestFrame;
            session.StepFrame(dt);
            window.Render(session.scene());
            if (window.TakePause()) session.SaveNow();  // a phone may end a paused app
        }
        return 0;
    } catch (const RenderError& e) {
        std::fprintf(stderr, "hayfield: %s\n", e.what());
        return 3;
    }
}

#else

int RunWindow(const AppOptions&) {
    std::fprintf(stderr, "hayfield: this build has no window; use --headless\n");
    return 2;
}

#endif
