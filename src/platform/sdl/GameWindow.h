// The game on screen: an SDL2 window (or an offscreen surface) with an OpenGL
// ES 3.0 context, the world and UI renderers, input and screenshots.
//
//   GameWindow window;
//   window.Open({540, 960}, /*offscreen=*/false);   // RenderError on any failure
//   while (window.PumpEvents(scene)) {              // false once the window closes
//       scene.Step(dt);
//       window.Render(scene);                       // draws and presents with vsync
//   }
//   window.Screenshot("shot.png");                  // the last drawn frame
//
// A window draws straight into its own framebuffer; a screenshot of it draws
// the last frame again into a picture of its own.
// Offscreen (SDL_VIDEODRIVER=offscreen, set by Open) needs no display and runs
// on Mesa's llvmpipe; it draws the same pictures into the same framebuffer.
// Every failure (no video driver, no GLES 3 context, a shader, the font, a
// screenshot file) raises RenderError with a clear message: catch it, print
// what(), exit non-zero.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/sdl/CameraMatrices.h"
#include "platform/sdl/RenderSavings.h"

struct SDL_Window;
class FrameTarget;
class FrameTimeline;
class PortraitSheet;
class Scene;
class UiButton;
class UiRenderer;
class WorldRenderer;

#ifndef HAYFIELD_FONT_FILE
#define HAYFIELD_FONT_FILE "assets/fonts/HayfieldSans.otf"
#endif

class GameWindow {
  public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};  // portrait, pixels

    struct Figures {
        int drawCalls = 0;
        int instances = 0;
        int culled = 0;  // models skipped one by one: neither the camera nor the sun sees them
        int culledGroups = 0;        // subtrees (map cells) skipped whole
        int shadowVertices = 0;      // the vertices the driver shades for the sun's map (instanced)
        int colourVertices = 0;      // and for the picture
        int shadowCasters = 0;       // drawn into the sun's map this frame (0: the map kept)
        bool shadowWhole = false;    // the whole map was drawn, not kept or mended
        long long hiddenPixels = 0;  // of the world, under the UI's opaque panel
        float submitMs = 0.f;        // CPU time to collect and submit the last frame, world and UI
        float collectMs = 0.f;       // of which walking the scene and grouping the models
        float frameMs = 0.f;         // wall time between the last two presented frames
    };

    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void Open(glm::ivec2 size = kDefaultSize, bool offscreen = false,
              const std::string& fontPath = HAYFIELD_FONT_FILE);
    bool isOpen() const { return _window != nullptr; }
    // A message box with an error, for what stops the game before it can draw
    // (needs no open window; does nothing where no box can be shown).
    static void ShowError(const std::string& title, const std::string& text);
    // Window events, between two frames. The mouse (finger 0) and touches go to
    // the scene's TouchInput, except a press that lands on an interactable
    // button: that one presses the button (UiButton::Click, as the automation
    // `click` does) when it is released over the same button. Also hands the
    // drawable size to the camera brain and the touch input. False: the player
    // closed the window. A resize of the window (SDL_WINDOWEVENT_SIZE_CHANGED) hands
    // the new size over at once, so the HUD is laid out again before the input
    // queued after it.
    // Keys go to the scene's KeyInput by SDL name (a phone's back button as
    // Escape; F11 toggles fullscreen here), a game controller's left stick and
    // d-pad too (its Start button as Escape). Focus lost, minimized or sent to
    // the background calls the focus listener with false; back, with true.
    bool PumpEvents(Scene& scene);
    // Hears every button the player pressed, after its Click; null: none.
    void SetClickObserver(std::function<void(UiButton&)> observer) {
        _clickObserver = std::move(observer);
    }
    // Off: mouse and touches are dropped (a replay plays alone); closing still works.
    void SetTakesInput(bool on) { _takesInput = on; }
    void SetFocusListener(std::function<void(bool focused)> heard) { _focus = std::move(heard); }
    void ToggleFullscreen();
    // True once after the app went to the background or lost focus since the
    // last call: the moment to put progress on disk.
    bool TakePause() { return std::exchange(_paused, false); }
    // Draws the scene from its live camera rig, then the UI, and presents it.
    void Render(Scene& scene);
    void Render(Scene& scene, const CameraPose& pose);
    // The last drawn frame as PNG; RenderError if it cannot be written.
    void Screenshot(const std::string& path) const;
    std::vector<uint8_t> ReadPixels() const;  // RGBA, rows top first
    glm::ivec2 size() const { return _size; }
    // A new picture size (pixels): the window is resized, offscreen the picture is.
    void Resize(glm::ivec2 size);
    // True when the window draws straight into its own framebuffer (a window on a display).
    bool drawsIntoItsFramebuffer() const { return _window && !_target; }
    const Figures& figures() const { return _figures; }
    // Pictures of PortraitStudio shots taken since the window opened (each once, until
    // its version changes).
    int portraitTakes() const;
    int worldProgramsBuilt() const;  // since the window opened (WorldPrograms, one per look)
    int uiAtlasRows() const;         // rows of the UI's glyph texture (UiAtlas::rows)
    // For the benchmark: one draw per renderer instead of one per group.
    void SetPerObjectDraws(bool on);
    void SetRenderSavings(const RenderSavings& savings);
    // For the benchmark: each frame's steps marked on `line` (null: none).
    void SetFrameTimeline(FrameTimeline* line);
    // For tests: the next frame draws the whole shadow map again, in the same sun box.
    void RedrawShadowMap();
    // Waits until the GPU has drawn all it was given: a benchmark calls it
    // before Render so that submitMs holds that frame's submission alone.
    void WaitForGpu() const;

  private:
    bool _paused = false;  // the app left the foreground since TakePause
    void CreateContext();
    bool WindowHasDepth() const;  // the window's own framebuffer can take the world
    void UpdateSize(Scene& scene);
    void Press(Scene& scene, int finger, Vec2 topLeftPx);
    void Release(Scene& scene, int finger, Vec2 topLeftPx);
    void Wheel(Scene& scene, float notches, Vec2 topLeftPx);  // the scroll view under the mouse
    int FingerOf(int64_t sdlFinger);
    void FillRenderStats() const;
    void HandleKey(Scene& scene, const void* sdlEvent);
    void HandleController(Scene& scene, const void* sdlEvent);
    void SetFocused(bool focused);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    bool _offscreen = false;
    glm::ivec2 _size{kDefaultSize};
    // Where an offscreen window draws (or a window whose framebuffer has no depth); a
    // window draws into its own framebuffer, saving a picture of its size (8 MB at
    // 1080 x 1920).
    std::unique_ptr<FrameTarget> _target;
    Scene* _lastScene = nullptr;  // what the last frame drew, for a window's screenshot
    CameraPose _lastPose;
    std::unique_ptr<WorldRenderer> _world;
    FrameTimeline* _timeline = nullptr;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<PortraitSheet> _portraits;  // the pictures of the scene's PortraitStudios
    std::vector<int64_t> _sdlFingers;           // index + 1 = our finger id (0 is the mouse)
    std::vector<std::pair<int, UiButton*>> _pressedButtons;  // finger, button it went down on
    Figures _figures;
    std::function<void(UiButton&)> _clickObserver;
    bool _takesInput = true;
    std::function<void(bool)> _focus;
    bool _focused = true;
    std::vector<void*> _controllers;  // SDL_GameController*, opened as they are plugged in
    std::chrono::steady_clock::time_point _lastPresent{};
    double _lastSceneTime = 0.0;
};
