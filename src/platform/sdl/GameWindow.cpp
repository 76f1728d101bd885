#include "platform/sdl/GameWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <functional>

#include "platform/CameraBrain.h"
#include "platform/GameObject.h"
#include "platform/RenderStats.h"
#include "platform/Scene.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/WorldRenderer.h"

namespace {
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

float MillisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
    _world.reset();
    _target.reset();
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    if (_window || _context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Open(glm::ivec2 size, bool offscreen, const std::string& fontPath) {
    if (_window) throw RenderError("the game window is already open");
    if (size.x <= 0 || size.y <= 0) throw RenderError("the window size must be positive");
    (void)fontPath;
    _size = size;
    _offscreen = offscreen;
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError(SdlError(offscreen ? "no offscreen video driver"
                                             : "no video driver (is there a display?)"));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the frame target has its own depth
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow("Hayfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError(SdlError("the game window cannot be made"));
    }
    CreateContext();
    _target = std::make_unique<FrameTarget>();
    _target->Resize(_size);
    _world = std::make_unique<WorldRenderer>();
}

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

bool GameWindow::PumpEvents(TouchInput&) {
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) keepRunning = false;
    }
    return keepRunning;
}

void GameWindow::Render(Scene& scene) {
    Render(scene, scene.cameras().pose());
}

void GameWindow::Render(Scene& scene, const CameraPose& pose) {
    if (!_window) throw RenderError("the game window is not open");
    if (SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)) != 0)
        throw RenderError(SdlError("the GL context was lost"));
    const auto start = std::chrono::steady_clock::now();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    if (!_offscreen && w > 0 && h > 0) _size = {w, h};
    _target->Resize(_size);
    _target->Bind();
    const float dt = _lastSceneTime < 0 ? 0.f : static_cast<float>(scene.time() - _lastSceneTime);
    _lastSceneTime = scene.time();
    const WorldStats world = _world->Draw(scene, pose, _size, dt);
    _figures.drawCalls = world.drawCalls;
    _figures.instances = world.instances;
    if (glGetError() == GL_OUT_OF_MEMORY) throw RenderError("the GL driver ran out of memory");
    _figures.submitMs = MillisecondsSince(start);
    if (!_offscreen) {
        _target->BlitToWindow(_size);
        SDL_GL_SwapWindow(_window);
    }
    const auto now = std::chrono::steady_clock::now();
    if (_lastPresent != std::chrono::steady_clock::time_point{})
        _figures.frameMs = std::chrono::duration<float, std::milli>(now - _lastPresent).count();
    _lastPresent = now;
    FillRenderStats(scene);
}

void GameWindow::FillRenderStats(Scene& scene) const {
    std::function<void(GameObject&)> fill = [&](GameObject& o) {
        if (auto* s = o.GetComponent<RenderStats>()) {
            s->drawCalls = _figures.drawCalls;
            s->instances = _figures.instances;
            s->submitMs = _figures.submitMs;
            s->frameMs = _figures.frameMs;
            s->drawn = true;
        }
        for (GameObject* c : o.children()) fill(*c);
    };
    for (GameObject* root : scene.roots()) fill(*root);
}

std::vector<uint8_t> GameWindow::ReadPixels() const {
    if (!_target) throw RenderError("nothing was drawn: the game window is not open");
    return _target->ReadPixels();
}

void GameWindow::Screenshot(const std::string& path) const {
    PngWriter::Write(path, _target ? _target->size().x : 0, _target ? _target->size().y : 0,
                     ReadPixels());
}

void GameWindow::SetPerObjectDraws(bool on) {
    if (_world) _world->SetPerObjectDraws(on);
}
