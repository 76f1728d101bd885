// Renders the largest map of the real farm scene offscreen with every tuft
// standing and 2,000 bales on the ground, once with the renderer's instanced
// groups and once with one draw per renderer, and prints draw calls and CPU
// submit time per frame of both. Draw calls must not grow with tufts or bales:
// at most 64.
//
//   render_bench [--frames N] [--map N] [--bales N] [--size WxH] [--screenshot FILE]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "level/LevelMapCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/RenderError.h"
#include "render/FarmFixture.h"

namespace {
struct Run {
    int drawCalls = 0;
    int instances = 0;
    double submitMs = 0;  // per frame, mean
    double collectMs = 0;
};

Run Measure(GameWindow& window, Scene& scene, const CameraPose& pose, int frames) {
    Run r;
    window.Render(scene, pose);  // the first picture uploads the models
    for (int i = 0; i < frames; ++i) {
        window.WaitForGpu();  // the last picture's rendering is not this frame's submission
        window.Render(scene, pose);
        r.submitMs += window.figures().submitMs;
        r.collectMs += window.figures().collectMs;
    }
    r.submitMs /= frames;
    r.collectMs /= frames;
    r.drawCalls = window.figures().drawCalls;
    r.instances = window.figures().instances;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 20, bales = 2000, map = 28;
    glm::ivec2 size = GameWindow::kDefaultSize;
    std::string shot;  // --screenshot FILE: the instanced picture, to look at
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--map")) map = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--bales")) bales = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--screenshot")) shot = argv[i + 1];
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y);
    }
    try {
        GameWindow window;
        window.Open(size, /*offscreen=*/true);
        FarmParts farm;
        farm.Frames(120);  // start-up, the first map and its loading view
        EventManager::DispatchEvent(MapChgEvent, map);
        farm.Frames(120);  // the new map is planted and the loading view closes
        const int laid = farm.LayBales(bales);
        const int tufts = farm.farm.map->StandingTuftCount();
        // The field rig's view over the middle of the map, the car parked in the farmyard.
        CameraPose pose;
        pose.position = {0.f, 26.f, 22.f};
        pose.rotation = math::LookRotation(Vec3(0.f, 0.f, 44.f) - pose.position);
        pose.fieldOfView = 60.f;
        std::printf("map %d: %d tufts standing, %d bales on the ground, %d frames of %dx%d\n", map,
                    tufts, laid, frames, window.size().x, window.size().y);
        const Run instanced = Measure(window, *farm.scene, pose, frames);
        if (!shot.empty()) window.Screenshot(shot);
        std::printf(
            "instanced:  %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk)\n",
            instanced.drawCalls, instanced.instances, instanced.submitMs, instanced.collectMs);
        window.SetPerObjectDraws(true);
        const Run perTuft = Measure(window, *farm.scene, pose, frames);
        std::printf(
            "per-object: %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk)\n",
            perTuft.drawCalls, perTuft.instances, perTuft.submitMs, perTuft.collectMs);
        std::printf("draw calls: %d, per-tuft/instanced submit ratio: %.1f\n", instanced.drawCalls,
                    perTuft.submitMs / instanced.submitMs);
        return instanced.drawCalls <= 64 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_bench: %s\n", e.what());
        return 2;
    }
}
