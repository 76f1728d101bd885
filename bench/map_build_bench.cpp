// Building the largest of the thirty maps after a smaller one, and a field
// with all its tufts standing.
//
// MapBuild: the build call (the layout and every cell's first 30 indices) and
// each of the eight frames that follow it, in ms and as a share of a 60 fps
// frame (16.7 ms). "Cold" is the first time the large map is built (the cells
// and tufts are made then); "Warm" builds it again from the pool after the small
// map, as every later visit does. No frame may stall: max_frame_ms is the worst
// of the eight frames.
// SteadyFrame: one whole frame with every tuft of the large map standing, with
// no blade near (Idle) and with a blade sweeping through the grass (Cutting,
// the field re-planted whenever it is nearly bare).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/LevelMapCtrl.h"
#include "level/LevelReadCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "scene/LevelMapPrefab.h"
#include "scene/LevelTuftPrefab.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kPlantingFrames = 8;
constexpr int kSmallMap = 1;

template <class F>
double TimeMs(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int CellCount(Scene& scene, int level) {
    const auto data = LevelReadCtrl::getFiles(scene, level);
    int n = 0;
    if (data)
        for (int v : data->outArr()) n += v > 0 ? 1 : 0;
    return n;
}

// A scene with the map root and the progress store, as the farm has them.
struct Field {
    Field() {
        EventManager::Reset();
        PlayerState::Reset();
        PlayerState::SetStore(&store);
        SetLevelLayerRules(scene.physics().layers());
        map = MakeLevelMapPrefab(scene, nullptr, {});
        for (int lev = 1; lev <= PlayerState::mapLevMax; ++lev) {
            const int n = CellCount(scene, lev);
            if (n > largestCells) largestCells = n, largest = lev;
        }
    }
    ~Field() {
        EventManager::Reset();
        PlayerState::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Scene::kHeadlessFrame);
    }
    int Standing() const { return map->StandingTuftCount(); }

    SqlitePreferenceStore store{":memory:"};
    Scene scene{1};
    LevelMapCtrl* map = nullptr;
    int largest = 1, largestCells = 0;
};

// Times the build of the large map and its eight planting frames.
struct BuildTimes {
    double call = 0;
    std::array<double, kPlantingFrames> frames{};
};

BuildTimes TimeLargeBuild(Field& f) {
    BuildTimes t;
    t.call = TimeMs([&] { f.map->GetMapInfo(f.largest); });
    for (int i = 0; i < kPlantingFrames; ++i) t.frames[i] = TimeMs([&] { f.Frames(1); });
    return t;
}

void Report(benchmark::State& state, const BuildTimes& sum, const Field& f, double worst) {
    const double n = static_cast<double>(state.iterations());
    state.counters["map"] = f.largest;
    state.counters["cells"] = f.largestCells;
    state.counters["tufts_standing"] = f.Standing();
    state.counters["call_ms"] = sum.call / n;
    for (int i = 0; i < kPlantingFrames; ++i)
        state.counters["frame" + std::to_string(i + 1) + "_ms"] = sum.frames[i] / n;
    state.counters["max_frame_ms"] = worst;
    state.counters["max_frame_share_of_60fps"] = worst / kFrameBudgetMs;
}

void Accumulate(BuildTimes& sum, const BuildTimes& t, double& worst) {
    sum.call += t.call;
    for (int i = 0; i < kPlantingFrames; ++i) {
        sum.frames[i] += t.frames[i];
        worst = std::max(worst, t.frames[i]);
    }
    worst = std::max(worst, t.call);
}

void BM_MapBuildCold(benchmark::State& state) {
    BuildTimes sum;
    double worst = 0;
    std::unique_ptr<Field> f;
    for (auto _ : state) {
        state.PauseTiming();
        f = std::make_unique<Field>();
        f->map->GetMapInfo(kSmallMap);
        f->Frames(10);
        state.ResumeTiming();
        Accumulate(sum, TimeLargeBuild(*f), worst);
    }
    Report(state, sum, *f, worst);
}
BENCHMARK(BM_MapBuildCold)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MapBuildWarm(benchmark::State& state) {
    Field f;
    f.map->GetMapInfo(f.largest);
    f.Frames(10);
    BuildTimes sum;
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.map->GetMapInfo(kSmallMap);
        f.Frames(10);
        state.ResumeTiming();
        Accumulate(sum, TimeLargeBuild(f), worst);
    }
    Report(state, sum, f, worst);
}
BENCHMARK(BM_MapBuildWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

void ReportFrame(benchmark::State& state, double totalMs, int tufts) {
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["share_of_60fps_frame"] = perFrame / kFrameBudgetMs;
    state.counters["tufts_standing"] = tufts;
}

void BM_SteadyFrameIdle(benchmark::State& state) {
    Field f;
    f.map->GetMapInfo(f.largest);
    f.Frames(10);
    double total = 0;
    for (auto _ : state) total += TimeMs([&] { f.Frames(1); });
    ReportFrame(state, total, f.Standing());
}
BENCHMARK(BM_SteadyFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameCutting(benchmark::State& state) {
    Field f;
    f.map->GetMapInfo(f.largest);
    f.Frames(10);
    const int full = f.Standing();
    int cuts = 0;
    EventManager::AddEvent<int>("ScoreChgEvent", &cuts, "count",
                                std::function<void(int)>([&cuts](int n) { cuts += n; }));
    GameObject* blade = f.scene.CreateObject("Blade");
    blade->SetTag("Knife");
    auto* box = blade->AddComponent<BoxCollider>(Vec3(0.45f, 0.2f, 0.45f));
    box->SetIsTrigger(true);
    box->SetMoving(true);
    double total = 0;
    float t = 0;
    for (auto _ : state) {
        // A blade wandering over the field at about car speed.
        t += static_cast<float>(Scene::kHeadlessFrame);
        blade->transform().SetPosition(
            {12.f * std::sin(0.5f * t), 0.1f, 40.f + 12.f * std::cos(0.37f * t)});
        total += TimeMs([&] { f.Frames(1); });
        if (cuts > full / 2) {
            state.PauseTiming();
            f.map->GetMapInfo(f.largest);
            f.Frames(10);
            cuts = 0;
            state.ResumeTiming();
        }
    }
    ReportFrame(state, total, full);
}
BENCHMARK(BM_SteadyFrameCutting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
