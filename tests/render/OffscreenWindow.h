// One offscreen game window shared by the render tests of this program: a GL
// context is made once (SDL allows one video subsystem per process) and every
// test draws its own small scene into it.
#pragma once

#include <cstdlib>

#include "platform/sdl/GameWindow.h"

inline GameWindow& OffscreenWindow() {
    static GameWindow* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto* w = new GameWindow();
        w->Open({270, 480}, /*offscreen=*/true);
        return w;
    }();
    return *window;
}

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}
