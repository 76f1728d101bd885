// Building the largest of the thirty maps after a smaller one, and a field
// with all its tufts standing.
//
// MapBuild: the build call (the layout and the first planting round, as far as
// a frame's planting units go) and every frame of its planting after it, in
// ms and as a share of a 60 fps frame (16.7 ms): the mean of the frames, the
// first four, the worst over all builds and how many frames took over 1 ms.
// "Cold" is the first time the large map is built (the cells and tufts are
// made then); "Warm" builds it again from the pool after the small map, as
// every later visit does.
// SteadyFrame: one whole frame with every tuft of the large map standing, with
// no blade near (Idle) and with a blade sweeping through the grass (Cutting,
// the field re-planted whenever it is nearly bare).
//
// MAP_BUILD_CPU_CLOCK=1 times the frame thread's CPU instead of the wall (on a
// shared machine, to leave out time the thread did not run); MAP_BUILD_UNITS=N
// plants N units a frame instead of GrassPlanter::kUnitsPerFrame (a huge N
// plants every cell's 30 a frame, unpaced).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/LevelMapCtrl.h"
#include "level/LevelReadCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/base/ThreadClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "scene/LevelMapPrefab.h"
#include "scene/LevelTuftPrefab.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr size_t kMaxPlantingFrames = 200;
constexpr int kSettleFrames = 60;  // a build planted to its end, and a second more
constexpr int kSmallMap = 1;

template <class F>
double TimeMs(F&& f) {
    static const bool cpu = std::getenv("MAP_BUILD_CPU_CLOCK") != nullptr;
    if (cpu) {
        const double t0 = ThreadCpuMs();
        f();
        return ThreadCpuMs() - t0;
    }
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
        if (const char* units = std::getenv("MAP_BUILD_UNITS"))
            map->SetPlantingUnits(std::atoi(units));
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

// Times the build of the large map and every frame of its planting, and the
// two frames after it (the physics places the last tufts at its next step).
struct BuildTimes {
    double call = 0;
    std::vector<double> frames;
};

BuildTimes TimeLargeBuild(Field& f) {
    BuildTimes t;
    t.call = TimeMs([&] { f.map->GetMapInfo(f.largest); });
    for (int after = 0; after < 2 && t.frames.size() < kMaxPlantingFrames;) {
        t.frames.push_back(TimeMs([&] { f.Frames(1); }));
        after += f.map->planting() ? 0 : 1;
    }
    return t;
}

// Every build's call and frames, for the mean and the worst.
struct BuildSums {
    double call = 0, frames = 0, worst = 0;
    int builds = 0, frameCount = 0, over1ms = 0;
    std::vector<double> perFrame;  // mean per frame index

    void Add(const BuildTimes& t) {
        ++builds;
        call += t.call;
        worst = std::max(worst, t.call);
        over1ms += t.call > 1.0 ? 1 : 0;
        if (perFrame.size() < t.frames.size()) perFrame.resize(t.frames.size());
        for (size_t i = 0; i < t.frames.size(); ++i) {
            frames += t.frames[i];
            perFrame[i] += t.frames[i];
            worst = std::max(worst, t.frames[i]);
            over1ms += t.frames[i] > 1.0 ? 1 : 0;
        }
        frameCount += static_cast<int>(t.frames.size());
    }
};

void Report(benchmark::State& state, const BuildSums& sum, const Field& f) {
    const double n = std::max(sum.builds, 1);
    state.counters["map"] = f.largest;
    state.counters["cells"] = f.largestCells;
    state.counters["tufts_standing"] = f.Standing();
    state.counters["call_ms"] = sum.call / n;
    state.counters["frames_per_build"] = sum.frameCount / n;
    state.counters["mean_frame_ms"] = sum.frames / std::max(sum.frameCount, 1);
    for (size_t i = 0; i < std::min<size_t>(sum.perFrame.size(), 4); ++i)
        state.counters["frame" + std::to_string(i + 1) + "_ms"] = sum.perFrame[i] / n;
    state.counters["max_frame_ms"] = sum.worst;
    state.counters["frames_over_1ms"] = sum.over1ms;
    state.counters["max_frame_share_of_60fps"] = sum.worst / kFrameBudgetMs;
}

void BM_MapBuildCold(benchmark::State& state) {
    BuildSums sum;
    std::unique_ptr<Field> f;
    for (auto _ : state) {
        state.PauseTiming();
        f = std::make_unique<Field>();
        f->map->GetMapInfo(kSmallMap);
        f->Frames(kSettleFrames);
        state.ResumeTiming();
        sum.Add(TimeLargeBuild(*f));
    }
    Report(state, sum, *f);
}
BENCHMARK(BM_MapBuildCold)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MapBuildWarm(benchmark::State& state) {
    Field f;
    f.map->GetMapInfo(f.largest);
    f.Frames(kSettleFrames);
    BuildSums sum;
    for (auto _ : state) {
        state.PauseTiming();
        f.map->GetMapInfo(kSmallMap);
        f.Frames(kSettleFrames);
        state.ResumeTiming();
        sum.Add(TimeLargeBuild(f));
    }
    Report(state, sum, f);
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
    f.Frames(kSettleFrames);
    double total = 0;
    for (auto _ : state) total += TimeMs([&] { f.Frames(1); });
    ReportFrame(state, total, f.Standing());
}
BENCHMARK(BM_SteadyFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameCutting(benchmark::State& state) {
    Field f;
    f.map->GetMapInfo(f.largest);
    f.Frames(kSettleFrames);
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
            f.Frames(kSettleFrames);
            cuts = 0;
            state.ResumeTiming();
        }
    }
    ReportFrame(state, total, full);
}
BENCHMARK(BM_SteadyFrameCutting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
