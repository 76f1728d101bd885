// Renders the largest map of the real farm scene offscreen with every tuft
// standing and 2,000 bales on the ground, once with the renderer's instanced
// groups and once with one draw per renderer, and prints draw calls and CPU
// submit time per frame of both. Draw calls must not grow with tufts or bales:
// at most 64.
//
// Then the window frame as a player waits for it: wall time from the start of
// Render until the driver has drawn the picture (glFinish), frames back to
// back, at the phone sizes 540x960 and 1080x1920 (median and 90th percentile
// over the frames), with the shadow map drawn every frame as while the car
// drives, then with the still view's shadow map kept. The last line is
//   frame ms 540x960: A, 1080x1920: B, draw calls: N     (the shadow drawn every frame)
//
// With --savings 1 it first times the frame with each saving of the renderer
// switched off in turn (RenderSavings). With --countryside 1 it times the frame
// without the land's dressing (the tree belt, the pond's bank, the soft shade
// under buildings, fences, trees, the trolley and bales) and with it, turn
// about, in the same run.
//
//   render_bench [--frames N] [--map N] [--bales N] [--size WxH] [--screenshot FILE]
//                [--savings 1] [--countryside 1]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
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
    int culled = 0, culledCells = 0;
    int shadowVertices = 0, colourVertices = 0;
    double submitMs = 0;  // per frame, mean
    double collectMs = 0;
};

Run Measure(GameWindow& window, Scene& scene, const CameraPose& pose, int frames) {
    Run r;
    window.Render(scene, pose);  // the first picture uploads the models and draws the shadow map
    r.shadowVertices = window.figures().shadowVertices;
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
    r.culled = window.figures().culled;
    r.culledCells = window.figures().culledGroups;
    r.colourVertices = window.figures().colourVertices;
    return r;
}

struct FrameTimes {
    double median = 0, p90 = 0, max = 0;  // wall milliseconds per frame
    double cpu = 0;  // CPU milliseconds per frame of every thread, the rasterizer's included
};

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

FrameTimes TimeFrames(GameWindow& window, Scene& scene, const CameraPose& pose, glm::ivec2 size,
                      int frames) {
    window.Resize(size);
    window.Render(scene, pose);  // a new size makes its frame target: not a frame to time
    window.WaitForGpu();
    std::vector<double> ms;
    const double cpuStart = ProcessCpuMs();
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        window.Render(scene, pose);
        window.WaitForGpu();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double cpu = (ProcessCpuMs() - cpuStart) / frames;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * ms.size()))]; };
    return {at(0.5), at(0.9), ms.back(), cpu};
}

// What each saving of the renderer gives: the frame with none of them (the
// renderer as it was), with all, and with all but one, same scene, same run.
void MeasureSavings(GameWindow& window, Scene& scene, const CameraPose& pose, glm::ivec2 size,
                    int frames) {
    using Field = bool RenderSavings::*;
    const std::vector<std::pair<const char*, Field>> savings = {
        {"off-screen culling", &RenderSavings::offScreenCulling},
        {"whole-cell culling", &RenderSavings::cellCulling},
        {"kept cell lists", &RenderSavings::keptCells},
        {"back-face culling", &RenderSavings::backFaceCulling},
        {"flat ground casts none", &RenderSavings::flatGroundCastsNone},
        {"cheap shadow", &RenderSavings::cheapShadow},
        {"grass detail by distance", &RenderSavings::grassDetailByDistance},
        {"near first", &RenderSavings::nearFirst},
        {"still shadow kept", &RenderSavings::keepStillShadow},
        {"grass one shadow tap", &RenderSavings::grassOneShadowTap},
        {"bale shadow stand-in", &RenderSavings::baleShadowStandIn},
        {"grass shadow at corners", &RenderSavings::grassShadowAtCorners},
        {"shade one shadow tap", &RenderSavings::shadeOneShadowTap},
        {"shadow by texel", &RenderSavings::shadowByTexel},
        {"tree detail by distance", &RenderSavings::treeDetailByDistance},
        {"grass in batches", &RenderSavings::grassInBatches},
        {"light at vertices", &RenderSavings::lightAtVertices},
        {"stubble one shadow tap", &RenderSavings::stubbleOneShadowTap}};
    const auto run = [&](const char* what, const RenderSavings& s) {
        window.SetRenderSavings(s);
        const FrameTimes t = TimeFrames(window, scene, pose, size, frames);
        std::printf("  %-34s median %6.2f ms, CPU of all threads %6.2f ms\n", what, t.median,
                    t.cpu);
    };
    std::printf("savings at %dx%d (wall median and CPU per frame):\n", size.x, size.y);
    RenderSavings none;
    for (const auto& [name, field] : savings) none.*field = false;
    run("none (the renderer before them)", none);
    run("all", RenderSavings{});
    for (const auto& [name, field] : savings) {
        RenderSavings s;
        s.*field = false;
        run((std::string("all but ") + name).c_str(), s);
    }
    window.SetRenderSavings(RenderSavings{});
}

// The objects of the land's dressing that are shown now: the tree belt, the pond's bank
// and every soft shade but the car's own.
std::vector<GameObject*> Dressing(FarmParts& farm) {
    std::vector<GameObject*> found;
    const GameObject* car = farm.farm.car.root;
    const auto walk = [&](auto& self, GameObject* o) -> void {
        if (!o->activeSelf() || o == car) return;
        if (o->name() == "Trees" || o->name() == "Bank" || o->name() == "Shade") {
            found.push_back(o);
            return;
        }
        for (GameObject* c : o->children()) self(self, c);
    };
    for (GameObject* root : farm.scene->roots()) walk(walk, root);
    return found;
}

// Frames with and without the dressing, in turns, so both sides see the same machine load.
void MeasureCountryside(GameWindow& window, FarmParts& farm, const CameraPose& pose,
                        glm::ivec2 size, int frames) {
    const std::vector<GameObject*> dressing = Dressing(farm);
    std::vector<double> without, with;
    int callsWithout = 0, callsWith = 0;
    for (int round = 0; round < 3; ++round)
        for (const bool on : {false, true}) {
            for (GameObject* o : dressing) o->SetActive(on);
            const FrameTimes t = TimeFrames(window, *farm.scene, pose, size, frames);
            (on ? with : without).push_back(t.median);
            (on ? callsWith : callsWithout) = window.figures().drawCalls;
        }
    std::sort(without.begin(), without.end());
    std::sort(with.begin(), with.end());
    std::printf(
        "countryside at %dx%d (%zu objects): without %.2f..%.2f ms, %d draw calls; with "
        "%.2f..%.2f ms, %d draw calls (median frame, 3 turns each)\n",
        size.x, size.y, dressing.size(), without.front(), without.back(), callsWithout,
        with.front(), with.back(), callsWith);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 20, bales = 2000, map = 28;
    glm::ivec2 size = GameWindow::kDefaultSize;
    std::string shot;          // --screenshot FILE: the instanced picture, to look at
    bool savings = false;      // --savings 1: what each saving of the renderer gives
    bool countryside = false;  // --countryside 1: the frame with and without the land's dressing
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--map")) map = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--bales")) bales = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--screenshot")) shot = argv[i + 1];
        if (!std::strcmp(argv[i], "--savings")) savings = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--countryside")) countryside = std::atoi(argv[i + 1]) != 0;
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
            "instanced:  %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk); "
            "culled %d cells whole and %d models one by one\n",
            instanced.drawCalls, instanced.instances, instanced.submitMs, instanced.collectMs,
            instanced.culledCells, instanced.culled);
        window.SetPerObjectDraws(true);
        const Run perTuft = Measure(window, *farm.scene, pose, frames);
        std::printf(
            "per-object: %d draw calls, %d models, %.2f ms CPU submit per frame (%.2f ms walk)\n",
            perTuft.drawCalls, perTuft.instances, perTuft.submitMs, perTuft.collectMs);
        std::printf(
            "vertices sent: %d in the shadow pass (the map drawn again), %d in the colour pass\n",
            instanced.shadowVertices, instanced.colourVertices);
        std::printf("draw calls: %d, per-tuft/instanced submit ratio: %.1f\n", instanced.drawCalls,
                    perTuft.submitMs / instanced.submitMs);
        window.SetPerObjectDraws(false);
        const glm::ivec2 small{540, 960}, large{1080, 1920};
        if (savings)
            for (const glm::ivec2 at : {small, large})
                MeasureSavings(window, *farm.scene, pose, at, frames);
        if (countryside)
            for (const glm::ivec2 at : {small, large})
                MeasureCountryside(window, farm, pose, at, frames);
        // The view is still, but a player drives: the headline draws the shadow map every
        // frame, as when the car or a bale moves; the still view's frame follows.
        RenderSavings moving;
        moving.keepStillShadow = false;
        window.SetRenderSavings(moving);
        const FrameTimes a = TimeFrames(window, *farm.scene, pose, small, frames);
        const FrameTimes b = TimeFrames(window, *farm.scene, pose, large, frames);
        const int drawCalls = window.figures().drawCalls;
        window.SetRenderSavings(RenderSavings{});
        const FrameTimes stillA = TimeFrames(window, *farm.scene, pose, small, frames);
        const FrameTimes stillB = TimeFrames(window, *farm.scene, pose, large, frames);
        std::printf(
            "still view, shadow map kept: 540x960 median %.2f ms (CPU %.2f), 1080x1920 median "
            "%.2f ms (CPU %.2f), %d draw calls\n",
            stillA.median, stillA.cpu, stillB.median, stillB.cpu, window.figures().drawCalls);
        for (const auto& [name, t] : {std::pair{"540x960", a}, std::pair{"1080x1920", b}})
            std::printf(
                "window frame %s: median %.2f ms, p90 %.2f ms, max %.2f ms; CPU of all threads "
                "%.2f ms per frame\n",
                name, t.median, t.p90, t.max, t.cpu);
        std::printf("frame ms 540x960: %.2f, 1080x1920: %.2f, draw calls: %d\n", a.median, b.median,
                    drawCalls);
        return instanced.drawCalls <= 64 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_bench: %s\n", e.what());
        return 2;
    }
}
