/*
 * Runs the game's SDL window: it opens it with an OpenGL ES 3 context, turns SDL events into the
 * scene's touches, keys and stick, and draws the scene with the UI over it. Open comes first; then
 * a frame is a PumpEvents followed by a Render, and both throw without a window. _size, the
 * picture's size in pixels, is shared by input and drawing, so that a press lands on what was
 * drawn there. _target is null when the picture goes straight into the window's framebuffer.
 * Render remembers its scene and pose, from which ReadPixels can draw the frame again.
 */
#include "platform/sdl/GameWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "platform/input/KeyInput.h"
#include "platform/input/TouchInput.h"
#include "platform/motion/CameraBrain.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/PortraitSheet.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollView.h"

namespace {
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

float MillisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

GameWindow::GameWindow() = default;

// Takes things down in the reverse order of their making. The renderers and the target go while
// the GL context still exists, because GL objects can be deleted only through a context.
GameWindow::~GameWindow() {
    for (void* c : _controllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    // The subsystem may be running with no controller ever opened, hence the second test.
    if (!_controllers.empty() || SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    _ui.reset();
    _portraits.reset();
    _world.reset();
    _target.reset();
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    // Open gives video back itself when it fails before a window exists, so with neither window
    // nor context there is nothing left to quit here.
    if (_window || _context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Open(glm::ivec2 size, bool offscreen, const std::string& fontPath) {
    if (_window) throw RenderError("the game window is already open");
    if (size.x <= 0 || size.y <= 0) throw RenderError("the window size must be positive");
    _size = size;
    _offscreen = offscreen;
    // SDL reads this hint when the video subsystem starts, so it must be set before
    // SDL_InitSubSystem.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A phone's back button comes as a key (Escape to the game) instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError(SdlError(offscreen ? "no offscreen video driver"
                                             : "no video driver (is there a display?)"));
    // Without a display SDL falls back to an invisible driver: a window nobody sees would run
    // for ever. Only a driver asked for by name may be invisible.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("no display to open the game window on (use --screenshot or --headless)");
    }
    // SDL applies these attributes when the window and context are made; set after
    // SDL_CreateWindow they would not shape its framebuffer.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A window on a display draws straight into its own framebuffer, which needs a depth
    // buffer. Offscreen (also a window asked of the offscreen driver, whose surface took
    // 20-60 MB more when drawn into) it draws into a frame target with its own.
    const bool ownPicture = offscreen || driver == "offscreen" || driver == "dummy";
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, ownPicture ? 0 : 24);
    // With high DPI allowed, the drawable can have more pixels than the window has points. That is
    // why PumpEvents scales mouse positions and UpdateSize asks for the drawable size.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // Nobody sees the surface of an invisible driver's window: it is made one pixel
    // large (the driver keeps the size it was made with; 8 MB at 1080 x 1920), and the
    // window then takes its real size, so that mouse points stay pixels.
    const glm::ivec2 made = ownPicture ? glm::ivec2(1) : size;
    _window = SDL_CreateWindow("Hayfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, made.x,
                               made.y, flags);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError(SdlError("the game window cannot be made"));
    }
    CreateContext();
    if (made != size) SDL_SetWindowSize(_window, size.x, size.y);
    // A controller is welcome, not needed: without the subsystem the keys still drive.
    if (!offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The 24 depth bits asked for above are a request the driver may not meet. A window that got
    // fewer is drawn through a target too, and Render then blits the picture to it.
    if (ownPicture || !WindowHasDepth()) {
        _target = std::make_unique<FrameTarget>();
        _target->Resize(_size);
    }
    _world = std::make_unique<WorldRenderer>();
    _ui = std::make_unique<UiRenderer>(fontPath);
    _portraits = std::make_unique<PortraitSheet>();
    // A plain pointer: _portraits keeps the ownership, so the destructor drops _ui before it.
    _ui->SetPortraits(_portraits.get());
}

// Like the two counters below, answers 0 until Open has made the renderer it asks.
int GameWindow::uiAtlasRows() const {
    return _ui ? _ui->atlasRows() : 0;
}

int GameWindow::worldProgramsBuilt() const {
    return _world ? _world->programsBuilt() : 0;
}

int GameWindow::portraitTakes() const {
    return _portraits ? _portraits->takes() : 0;
}

// Makes the context for _window, then checks what the driver really gave, since the version
// attributes set in Open are only a wish. For a window on a display it asks for adaptive vsync
// (-1) first and falls back to plain vsync (1) where that is refused.
void GameWindow::CreateContext() {
    _context = SDL_GL_CreateContext(_window);
    if (!_context) throw RenderError(SdlError("no OpenGL ES 3.0 context"));
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || major < 3)
        throw RenderError(std::string("the GL context is not OpenGL ES 3: ") +
                          (version ? version : "no version"));
    // Pace frames by the display; a driver without vsync simply runs free.
    if (!_offscreen && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Brings _size up to date and tells the touch input. A drawable of 0 x 0 is ignored and the last
// good size stays, so later divisions and framebuffers never see an empty picture. Offscreen,
// _size comes from Open, Resize or a size event instead.
void GameWindow::UpdateSize(Scene& scene) {
    if (!_offscreen) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        if (w > 0 && h > 0) _size = {w, h};
    }
    scene.touch().SetScreenSize(static_cast<float>(_size.x), static_cast<float>(_size.y));
}

// Gives SDL's arbitrary finger ids small numbers in the order first seen, starting at 1 because 0
// is the mouse. Ids 71, 905, 71 give 1, 2, 1. Entries are not removed here, so an id keeps its
// number.
int GameWindow::FingerOf(int64_t sdlFinger) {
    auto it = std::find(_sdlFingers.begin(), _sdlFingers.end(), sdlFinger);
    if (it == _sdlFingers.end()) it = _sdlFingers.insert(_sdlFingers.end(), sdlFinger);
    return static_cast<int>(it - _sdlFingers.begin()) + 1;
}

// A button under the finger takes the press, and the touch input then hears nothing of it. The UI
// is asked with y up from the bottom, while SDL and the touch input count from the top: at a
// height of 960, y 900 becomes 60.
void GameWindow::Press(Scene& scene, int finger, Vec2 px) {
    const Vec2 bottomLeft{px.x, static_cast<float>(_size.y) - px.y};
    if (UiButton* b = UiRenderer::ButtonAt(scene, bottomLeft)) {
        // Kept per finger, so several fingers can hold buttons at once and Release finds the one
        // this finger went down on.
        _pressedButtons.emplace_back(finger, b);
        b->SetPressed(true);  // drawn pressed until the finger lifts
        return;
    }
    scene.touch().FingerDown(finger, px);
}

// Ends what Press began for this finger. A finger that holds no button belongs to the touch input,
// so its lift goes there.
void GameWindow::Release(Scene& scene, int finger, Vec2 px) {
    auto it = std::find_if(_pressedButtons.begin(), _pressedButtons.end(),
                           [finger](const auto& p) { return p.first == finger; });
    if (it == _pressedButtons.end()) return scene.touch().FingerUp(finger);
    UiButton* pressed = it->second;
    _pressedButtons.erase(it);
    pressed->SetPressed(false);
    const Vec2 bottomLeft{px.x, static_cast<float>(_size.y) - px.y};
    // It counts as a click only if the finger lifts over the button it pressed; sliding off
    // cancels it. The observer hears of it only when Click() returns true.
    if (UiRenderer::ButtonAt(scene, bottomLeft) == pressed && pressed->Click() && _clickObserver)
        _clickObserver(*pressed);
}

// Has no parent window, so it can also report that the game window could not be opened. The call
// returns once the player closes the box.
void GameWindow::ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

// Scrolls the view under the pointer; with none there the notch is dropped.
void GameWindow::Wheel(Scene& scene, float notches, Vec2 px) {
    const Vec2 bottomLeft{px.x, static_cast<float>(_size.y) - px.y};
    // A notch away from the player shows what lies above: the content moves down.
    if (UiScrollView* view = UiRenderer::ScrollViewAt(scene, bottomLeft))
        view->ScrollBy(-notches * UiScrollView::kWheelStep);
}

// Empties SDL's queue into the scene. The result turns false on a quit event, but the events
// behind it are still handled. Sizes are refreshed first because the positions of all presses are
// worked out from _size.
bool GameWindow::PumpEvents(Scene& scene) {
    if (!_window) throw RenderError("the game window is not open");
    UpdateSize(scene);
    // Two scales to pixels: toPx for the mouse, given in window points, and sizePx for fingers,
    // given as 0 to 1 of the window. In a window 540 points and 1080 pixels wide, mouse x 100
    // becomes 200 and finger x 0.5 becomes 540.
    Vec2 toPx, sizePx;
    // Mouse positions are window points; the picture may have more pixels (high DPI).
    auto measure = [&] {
        int winW = 1, winH = 1;
        SDL_GetWindowSize(_window, &winW, &winH);
        toPx = {static_cast<float>(_size.x) / std::max(winW, 1),
                static_cast<float>(_size.y) / std::max(winH, 1)};
        sizePx = {static_cast<float>(_size.x), static_cast<float>(_size.y)};
    };
    measure();
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // With input off, window and focus events are dropped as well. A new size of a window on a
        // display is still picked up by UpdateSize at the next call.
        if (!_takesInput && e.type != SDL_QUIT) continue;
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports a touch as a mouse event marked SDL_TOUCH_MOUSEID. Skipping
                // those keeps one touch from pressing twice, as finger 0 and under its own number.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Press(scene, 0, Vec2(e.button.x, e.button.y) * toPx);
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is held, since a finger 0 that is not
                // down has nothing to drag.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    scene.touch().FingerMove(0, Vec2(e.motion.x, e.motion.y) * toPx);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Release(scene, 0, Vec2(e.button.x, e.button.y) * toPx);
                break;
            case SDL_MOUSEWHEEL:
                Wheel(scene, static_cast<float>(e.wheel.y),
                      Vec2(e.wheel.mouseX, e.wheel.mouseY) * toPx);
                break;
            case SDL_FINGERDOWN:
                Press(scene, FingerOf(e.tfinger.fingerId), Vec2(e.tfinger.x, e.tfinger.y) * sizePx);
                break;
            case SDL_FINGERMOTION:
                scene.touch().FingerMove(FingerOf(e.tfinger.fingerId),
                                         Vec2(e.tfinger.x, e.tfinger.y) * sizePx);
                break;
            case SDL_FINGERUP:
                Release(scene, FingerOf(e.tfinger.fingerId),
                        Vec2(e.tfinger.x, e.tfinger.y) * sizePx);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(scene, &e);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                HandleController(scene, &e);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // At once, not at the next frame: the input after it in this queue
                    // must hit the HUD where it will be drawn at the new size.
                    if (_offscreen && e.window.data1 > 0 && e.window.data2 > 0)
                        _size = {e.window.data1, e.window.data2};
                    // UpdateSize goes first: measure() makes both scales from the _size it leaves.
                    UpdateSize(scene);
                    measure();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                           e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // Set before SetFocused, so the focus callback already finds the window
                    // paused. Gaining focus again does not clear it here.
                    _paused = true;
                    SetFocused(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetFocused(true);
                break;
            // The way a phone reports that the app is leaving the screen. A focus event may tell
            // the same; SetFocused passes on only the first.
            case SDL_APP_WILLENTERBACKGROUND:
                _paused = true;
                SetFocused(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetFocused(true);
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

void GameWindow::Render(Scene& scene) {
    Render(scene, scene.cameras().pose());
}

// Draws one frame and presents it unless offscreen. The steps depend on each other: the size is
// settled before the target is made to fit, the UI is collected before the world so that its cover
// is known, and it is submitted after the world so that it lies on top.
void GameWindow::Render(Scene& scene, const CameraPose& pose) {
    if (!_window) throw RenderError("the game window is not open");
    // Another context may have been made current since the last frame; GL calls act on whichever
    // one is.
    if (SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)) != 0)
        throw RenderError(SdlError("the GL context was lost"));
    const auto start = std::chrono::steady_clock::now();
    UpdateSize(scene);
    // New or changed pictures of models, before the frame: on screen one a frame (four short
    // frames rather than one long one), offscreen all of them (the picture is taken once).
    _portraits->Update(scene, *_world, _offscreen ? 1 << 20 : 1);
    if (_target) {
        _target->Resize(_size);
        _target->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Scene time, not clock time: a scene whose time stands still gives 0, and one that went from
    // 12.50 to 12.52 gives 0.02 however long the frame took.
    const float dt = static_cast<float>(scene.time() - _lastSceneTime);
    _lastSceneTime = scene.time();
    // Kept for ReadPixels, which draws this frame again when there is no target. The scene is not
    // owned and must still be alive at that call.
    _lastScene = &scene;
    _lastPose = pose;
    _ui->Collect(scene);  // new glyphs go up before the world's draws are queued
    // Uses the opaque area found by Collect just above, so it cannot move before that line.
    _world->HideUnderUi(_ui->opaqueCover());
    if (_timeline) _timeline->Mark("before the world");
    const WorldStats world = _world->Draw(scene, pose, _size, dt);
    _figures.drawCalls = world.drawCalls + _ui->Submit();
    if (_timeline) _timeline->Mark("ui");
    _figures.instances = world.instances;
    _figures.culled = world.culled;
    _figures.culledGroups = world.culledGroups;
    _figures.shadowVertices = world.shadowVertices;
    _figures.hiddenPixels = world.hiddenPixels;
    _figures.colourVertices = world.colourVertices;
    _figures.shadowCasters = world.shadowCasters;
    _figures.shadowWhole = world.shadowWhole;
    // Only running out of memory stops the game; another error code read here is let pass.
    if (glGetError() == GL_OUT_OF_MEMORY) throw RenderError("the GL driver ran out of memory");
    // Taken before the swap, so a wait for the display is not counted. The portraits made at the
    // start of the frame are.
    _figures.submitMs = MillisecondsSince(start);
    _figures.collectMs = world.collectMs;
    if (!_offscreen) {
        if (_target) _target->BlitToWindow(_size);
        SDL_GL_SwapWindow(_window);
        if (_timeline) _timeline->Mark("swap");
    }
    const auto now = std::chrono::steady_clock::now();
    // Measured from one present to the next, so it includes the game's own work between two
    // renders. The first frame has no earlier present and leaves frameMs as it was.
    if (_lastPresent != std::chrono::steady_clock::time_point{})
        _figures.frameMs = std::chrono::duration<float, std::milli>(now - _lastPresent).count();
    _lastPresent = now;
    // Last, so that the readers get this frame's submitMs and frameMs.
    FillRenderStats();
}

void GameWindow::FillRenderStats() const {
    for (RenderStats* s : _world->statsReaders()) {
        s->drawCalls = _figures.drawCalls;
        s->instances = _figures.instances;
        s->submitMs = _figures.submitMs;
        s->frameMs = _figures.frameMs;
        s->drawn = true;
    }
}

// Sets _size at once, so offscreen the next frame already has it. For a window on a display the
// next UpdateSize replaces it with the drawable size, which may be larger in pixels.
void GameWindow::Resize(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) throw RenderError("the window size must be positive");
    _size = size;
    // Offscreen too, so that mouse points stay pixels; its SIZE_CHANGED event says the same.
    if (_window) SDL_SetWindowSize(_window, size.x, size.y);
}

// Asks the window's own framebuffer, which stays bound afterwards. A GL error counts as no depth,
// and so do 16 bits: both make Open draw through a target.
bool GameWindow::WindowHasDepth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return glGetError() == GL_NO_ERROR && bits >= 24;
}

// Reads the target where there is one, as it still holds the last picture.
std::vector<uint8_t> GameWindow::ReadPixels() const {
    if (_target) return _target->ReadPixels();
    // A window's own picture is gone once presented: the last frame is drawn again into
    // a picture of its own, for as long as the screenshot takes.
    if (!_lastScene) throw RenderError("nothing was drawn: the game window is not open");
    FrameTarget picture;
    picture.Resize(_size);
    picture.Bind();
    // A time step of 0, so that drawing the frame again does not move anything on.
    _world->Draw(*_lastScene, _lastPose, _size, 0.f);
    _ui->Draw(*_lastScene);
    return picture.ReadPixels();
}

void GameWindow::Screenshot(const std::string& path) const {
    const std::vector<uint8_t> pixels = ReadPixels();  // throws when nothing was drawn
    PngWriter::Write(path, _size.x, _size.y, pixels);
}

// Blocks until the driver has carried out all GL commands given so far, so that a time taken
// afterwards includes the GPU's work.
void GameWindow::WaitForGpu() const {
    if (_window) glFinish();
}

void GameWindow::RedrawShadowMap() {
    if (_world) _world->RedrawShadowMap();
}

// Acts only once Open has made the renderer; a call before that is not remembered.
void GameWindow::SetPerObjectDraws(bool on) {
    if (_world) _world->SetPerObjectDraws(on);
}

// The timeline is not owned and must outlive its use here. Null turns the timing off, as Render
// tests the pointer before each mark.
void GameWindow::SetFrameTimeline(FrameTimeline* line) {
    _timeline = line;
    if (_world) _world->SetTimeline(line);
}

// Reaches both renderers, because hiding what the UI covers takes part in each: the UI finds the
// cover and the world is told of it.
void GameWindow::SetRenderSavings(const RenderSavings& savings) {
    if (_world) _world->SetSavings(savings);
    if (_ui) _ui->SetHidesUnderCover(savings.hideUnderUi);
}

namespace {

// The SDL key name the game knows this key by, or null for a key it ignores.
const char* GameKeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "Escape";  // a phone's back button
    static const char* const kKnown[] = {"W",    "A",    "S",     "D",      "Up",
                                         "Down", "Left", "Right", "Escape", "F11"};
    const char* name = SDL_GetKeyName(key);
    // Returns the literal from the table rather than SDL's string, which may sit in a buffer that
    // the next SDL_GetKeyName call overwrites.
    for (const char* known : kKnown)
        if (SDL_strcmp(name, known) == 0) return known;
    return nullptr;
}

// Start and Back share the name Escape with the keyboard and the phone's back button, so the game
// handles them as one key. Buttons not listed give null and are ignored.
const char* PadName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "PadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "PadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "PadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "PadRight";
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Escape";
        default:
            return nullptr;
    }
}

}  // namespace

// `sdlEvent` must point to an SDL_Event of a key going down or up.
void GameWindow::HandleKey(Scene& scene, const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    const char* name = GameKeyName(e.key.keysym.sym);
    if (!name) return;
    if (e.type == SDL_KEYUP) return scene.keys().KeyUp(name);
    // A held key sends further down events. Dropping them gives one KeyDown a press and keeps a
    // held F11 from switching back and forth.
    if (e.key.repeat) return;
    if (SDL_strcmp(name, "F11") == 0) ToggleFullscreen();
    scene.keys().KeyDown(name);
}

void GameWindow::HandleController(Scene& scene, const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL sends a controller's events only after it is opened. One that cannot be opened is
        // passed over; the others are closed in the destructor.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
            _controllers.push_back(c);
        return;
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        // An event carries one axis, so the other is kept from the present stick. A value of 16384
        // gives about 0.5, and SDL's lowest, -32768, lands a hair below -1.
        Vec2 stick = scene.keys().stick();
        const float v = static_cast<float>(e.caxis.value) / 32767.f;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = v;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -v;  // SDL's y points down
        scene.keys().SetStick(stick);
        return;
    }
    const char* name = PadName(e.cbutton.button);
    if (!name) return;
    if (e.type == SDL_CONTROLLERBUTTONDOWN)
        scene.keys().KeyDown(name);
    else
        scene.keys().KeyUp(name);
}

// Passes on changes only. Minimising a window can bring both a focus-lost and a minimised event,
// and the callback should run once for the two.
void GameWindow::SetFocused(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    if (_focus) _focus(focused);
}

void GameWindow::ToggleFullscreen() {
    if (!_window || _offscreen) return;
    // The desktop flag includes SDL's plain fullscreen bit, so either kind of fullscreen counts as
    // full and is left. The new size then comes back through PumpEvents as a size event.
    const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
