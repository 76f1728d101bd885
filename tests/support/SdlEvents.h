// Input pushed into SDL's queue as a player's hands would make it, for tests of
// the window: the next GameWindow::PumpEvents reads them like real events.
//
//   PushMouse(SDL_MOUSEBUTTONDOWN, {135, 350});   // window pixels, origin top-left
//   PushKey(SDL_KEYDOWN, SDLK_d);
//   PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

// The left button (finger 0): a press, a release, or a move with it held.
inline void PushMouse(Uint32 type, glm::ivec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = at.x;
        e.motion.y = at.y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    SDL_PushEvent(&e);
}

// A touch of finger `id` at (x, y) given as fractions of the window.
inline void PushTouch(Uint32 type, float x, float y, SDL_FingerID id = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// The mouse wheel turned by `notches` (positive: away from the player) over window pixel (x, y).
inline void PushWheel(int x, int y, int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    SDL_PushEvent(&e);
}

inline void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

inline void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

inline void PushAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    SDL_PushEvent(&e);
}

inline void PushPad(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    SDL_PushEvent(&e);
}
