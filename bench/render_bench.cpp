// Renders the largest map offscreen with every tuft standing and 2,000 bales
// on the ground, once with the renderer's instanced groups and once with one
// draw per renderer, and prints draw calls and CPU submit time per frame of
// both. Draw calls must not grow with tufts or bales: at most 64.
//
//   render_bench [--frames N] [--level FILE] [--bales N] [--size WxH] [--screenshot FILE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/render_bench_field.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/RenderError.h"

namespace {
struct Run {
    int drawCalls = 0;
    int instances = 0;
    double submitMs = 0;  // per frame, mean
    double collectMs = 0;
};

Run Measure(GameWindow& window, Scene& scene, const CameraPose& pose, int frames) {
    Run r;
    window.Render(scene, pose);  // first frame uploads the models
    for (int i = 0; i < frames; ++i) {
        scene.Step(1.0 / 60.0);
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
    int frames = 30, bales = 2000;
    glm::ivec2 size = GameWindow::kDefaultSize;
    std::string shot;  // --screenshot FILE: the instanced picture, to look at
    std::string level = std::string(HAYFIELD_ASSET_DIR) + "/LevelData/28.json";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--level")) level = argv[i + 1];
        if (!std::strcmp(argv[i], "--bales")) bales = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--screenshot")) shot = argv[i + 1];
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y);
    }
    try {
        GameWindow window;
        window.Open(size, /*offscreen=*/true);
        Scene scene;
        const BenchField field = BuildBenchField(scene, level, bales);
        CameraPose pose;  // the field camera: high behind the car, looking up the map
        pose.position = {0, 26, 6};
        pose.rotation = math::LookRotation(Vec3(0, 0, 40) - pose.position);
        pose.fieldOfView = 55.f;
        std::printf("map %s: %d cells, %d tufts, %d bales, %d frames of %dx%d\n", level.c_str(),
                    field.cells, field.tufts, field.bales, frames, window.size().x,
                    window.size().y);
        const Run instanced = Measure(window, scene, pose, frames);
        std::printf(
            "instanced:  %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk)\n",
            instanced.drawCalls, instanced.instances, instanced.submitMs, instanced.collectMs);
        if (!shot.empty()) window.Screenshot(shot);
        window.SetPerObjectDraws(true);
        const Run perTuft = Measure(window, scene, pose, frames);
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
