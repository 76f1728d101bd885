// hayfield: the game in a window, or headless for scripts and the bot.
//
//   hayfield                                   window (SDL2 + GLES3)
//   hayfield --headless --script FILE|-        automation protocol on stdout
//   hayfield --headless --bot [--minutes M]    built-in player, one summary line
//   hayfield --screenshot FILE [--frames N]    offscreen picture after N frames
//   hayfield [--headless] --replay FILE        a recorded input journal played back
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "HayfieldVersion.h"  // written by the build
#include "app/AppOptions.h"
#include "app/AutomationRunner.h"
#include "app/GameSession.h"
#include "app/InstallPaths.h"
#include "app/ReplayMode.h"
#include "app/WindowMode.h"

#ifdef HAYFIELD_HAS_WINDOW
#include <memory>

#include "platform/input/TouchInput.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GameWindow.h"
#endif

namespace {

int RunScript(const AppOptions& options) {
    GameSession session(options);
#ifdef HAYFIELD_HAS_WINDOW
    // `screenshot` opens an offscreen picture of the automation screen (1080 × 1920, or
    // the size `screen` set) on first use, and follows later `screen` sizes, so touches
    // and the picture share one screen size.
    std::unique_ptr<GameWindow> offscreen;
    session.SetScreenshotter([&](const std::string& path) {
        const glm::ivec2 screen(session.scene().touch().screenSize());
        if (!offscreen) {
            offscreen = std::make_unique<GameWindow>();
            if (options.fontFile.empty())
                offscreen->Open(screen, /*offscreen=*/true);
            else
                offscreen->Open(screen, /*offscreen=*/true, options.fontFile);
        } else if (offscreen->size() != screen) {
            offscreen->Resize(screen);
        }
        offscreen->Render(session.scene());
        offscreen->Screenshot(path);
    });
#endif
    AutomationRunner runner(session);
    if (*options.script == "-") {
        runner.Run(std::cin, std::cout);
        return 0;
    }
    std::ifstream file(*options.script);
    if (!file) {
        std::fprintf(stderr, "hayfield: cannot read script %s\n", options.script->c_str());
        return 2;
    }
    runner.Run(file, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        AppOptions options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(AppUsage().c_str(), stdout);
            return 0;
        }
        if (options.version) {
            std::puts("hayfield " HAYFIELD_VERSION_TEXT);
            return 0;
        }
        const InstallPaths installed = FindInstallPaths(RunningBinary());
        if (options.assetDir.empty()) options.assetDir = installed.assetDir;
        options.fontFile = installed.fontFile;
        options.gameVersion = HAYFIELD_VERSION_TEXT;  // journals name the build they came from
        if (options.replay) return options.headless ? RunReplay(options) : RunWindowReplay(options);
        if (options.headless && options.bot) return RunBot(options);
        if (options.headless) return RunScript(options);
        return RunWindow(options);
    } catch (const OptionError& e) {
        std::fprintf(stderr, "hayfield: %s\n%s", e.what(), AppUsage().c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hayfield: %s\n", e.what());
        return 1;
    }
}
