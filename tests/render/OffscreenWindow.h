// One offscreen game window shared by the render tests of this program: a GL
// context is made once (SDL allows one video subsystem per process) and every
// test draws its own small scene into it.
#pragma once

#include <cstdlib>
#include <string>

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

// With HAYFIELD_SHOTS_DIR set the pictures are kept there as PNG, larger.
inline void Keep(const std::string& name) {
    if (const char* dir = std::getenv("HAYFIELD_SHOTS_DIR"))
        OffscreenWindow().Screenshot(std::string(dir) + "/" + name);
}
inline glm::ivec2 ShotSize() {
    return std::getenv("HAYFIELD_SHOTS_DIR") ? glm::ivec2{540, 960} : glm::ivec2{270, 480};
}

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}
