// The window's keyboard, controller and focus events, pushed as SDL events into
// the offscreen window and read back where the game reads them: the farm's car
// drives on W, Escape opens the pause card, focus lost pauses.
#include <SDL.h>
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "OffscreenWindow.h"
#include "car/MoveCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/PauseCtrl.h"
#include "hud/SettingsViewCtrl.h"
#include "platform/input/KeyInput.h"
#include "support/SdlEvents.h"

namespace {

// The window is resized by SDL (as a player dragging its edge) and clicked in the same
// batch of events, before any frame: the click lands on the HUD as laid out for the new
// size. The gear keeps its distance from the top-right corner, the debug button its
// distance from the left edge and the banner band's top, in reference units × scale.
TEST(WindowInput, AResizedWindowTakesClicksWhereTheHudIsNowDrawn) {
    struct Case {
        glm::ivec2 size;
        bool gear;  // else the debug button
    };
    for (const Case c : {Case{{800, 900}, true}, Case{{400, 1000}, false}}) {
        GameWindow& window = OffscreenWindow();
        FarmFixture f;
        window.PumpEvents(*f.scene);
        f.Frames(80);  // the loading screen has closed
        const float scale = std::min(c.size.x / 1080.f, c.size.y / 1920.f);
        const glm::ivec2 at =
            c.gear ? glm::ivec2(c.size.x - 90.f * scale, 90.f * scale)
                   : glm::ivec2(70.f * scale, c.size.y * (1.f - 0.08f) - 50.f * scale);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), c.size.x, c.size.y);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        window.PumpEvents(*f.scene);
        EXPECT_EQ(window.size(), c.size);
        f.Frames(1);
        if (c.gear)
            EXPECT_TRUE(f.farm.hud.settings->shown()) << "the gear at " << at.x << "," << at.y;
        else
            EXPECT_TRUE(f.farm.hud.debug->shown()) << "the debug button at " << at.x << "," << at.y;
        window.Resize({270, 480});
        window.PumpEvents(*f.scene);
    }
}

TEST(WindowInput, AControllersStickAndPadSteerAndStartIsEscape) {
    GameWindow& window = OffscreenWindow();
    Scene scene;
    std::vector<std::string> pressed;
    scene.keys().OnPress(nullptr, [&](const std::string& k) { pressed.push_back(k); });
    PushAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    PushAxis(SDL_CONTROLLER_AXIS_LEFTY, -16384);  // pushed up: SDL's y points down
    PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START);
    window.PumpEvents(scene);
    EXPECT_NEAR(scene.keys().stick().x, 1.f, 1e-4f);
    EXPECT_NEAR(scene.keys().stick().y, 0.5f, 1e-4f);
    EXPECT_TRUE(scene.keys().IsHeld("PadLeft"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"PadLeft", "Escape"}));
    PushPad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    window.PumpEvents(scene);
    EXPECT_FALSE(scene.keys().IsHeld("PadLeft"));
}

TEST(WindowInput, KeysDriveTheCarAndFocusAndEscapePause) {
    GameWindow& window = OffscreenWindow();
    FarmFixture f;
    std::vector<bool> focus;
    window.SetFocusListener([&](bool on) {
        focus.push_back(on);
        f.farm.hud.pause->SetBackground(!on);
    });
    f.Frames(80);  // the loading screen closes, the car may drive
    ASSERT_TRUE(f.farm.car.move->isMove());
    const Vec3 start = f.farm.car.root->transform().position();

    PushKey(SDL_KEYDOWN, SDLK_w);
    PushKey(SDL_KEYDOWN, SDLK_q);  // not a game key: ignored
    window.PumpEvents(*f.scene);
    EXPECT_TRUE(f.scene->keys().IsHeld("W"));
    f.Frames(30);
    PushKey(SDL_KEYUP, SDLK_w);
    window.PumpEvents(*f.scene);
    EXPECT_FALSE(f.scene->keys().IsHeld("W"));
    const Vec3 moved = f.farm.car.root->transform().position() - start;
    EXPECT_GT(moved.z, 2.f);  // W is world +Z, as the knob pushed up
    EXPECT_NEAR(moved.x, 0.f, 0.05f);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // still away: told once
    window.PumpEvents(*f.scene);
    EXPECT_TRUE(f.scene->paused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window.PumpEvents(*f.scene);
    EXPECT_FALSE(f.scene->paused());
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));

    PushKey(SDL_KEYDOWN, SDLK_AC_BACK);  // a phone's back button is Escape
    window.PumpEvents(*f.scene);
    EXPECT_TRUE(f.farm.hud.pause->shown());
    PushKey(SDL_KEYUP, SDLK_AC_BACK);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true);  // a held key's repeats are no presses
    window.PumpEvents(*f.scene);
    EXPECT_FALSE(f.farm.hud.pause->shown());
    window.SetFocusListener({});
}

}  // namespace
