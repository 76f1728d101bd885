// Cost of the tween stage with 10,000 live tweens, next to a frame without them.
//
// Prints, per case, the time of one frame and its share of a 60 fps frame
// (16.7 ms). "Stage" runs only TweenManager::Update; "Frame" runs the whole
// scene step, so Frame10000 / FrameNoTweens is the price of the tweens in a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/motion/TweenManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kTweens = 10000;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// One object per tween, the kinds in the proportion a busy sale shows them.
std::vector<GameObject*> MakeObjects(Scene& scene) {
    std::vector<GameObject*> objects;
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) objects.push_back(scene.CreateObject("bale"));
    return objects;
}

void StartTween(TweenManager& tw, GameObject* o, int i, float seconds) {
    Transform& t = o->transform();
    switch (i % 4) {
        case 0:
            tw.LocalJump(t, {3.7f, 1.5f, 17.6f}, 5.f, 1, seconds).SetEase(Ease::OutCubic);
            break;
        case 1:
            tw.LocalRotate(t, Vec3(0.f, float(i % 360), 0.f), seconds);
            break;
        case 2:
            tw.Move(t, {float(i % 50), 0.f, 20.f}, seconds);
            break;
        default:
            tw.Scale(t, Vec3(1.5f), seconds);
            break;
    }
}

void ReportShare(benchmark::State& state, double totalMs) {
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["share_of_60fps_frame"] = perFrame / kFrameBudgetMs;
    state.counters["tweens"] = static_cast<double>(state.range(0));
}

template <class F>
double TimeMs(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Long tweens: every frame updates all of them, none lands.
void BM_TweenStage(benchmark::State& state) {
    Scene scene;
    auto objects = MakeObjects(scene);
    for (int i = 0; i < state.range(0); ++i) StartTween(scene.tweens(), objects[i], i, 1e6f);
    scene.Step(Scene::kHeadlessFrame);
    double ms = 0.0;
    for (auto _ : state) ms += TimeMs([&] { scene.tweens().Update(); });
    ReportShare(state, ms);
}
BENCHMARK(BM_TweenStage)->Arg(kTweens)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
    Scene scene;
    auto objects = MakeObjects(scene);
    for (int i = 0; i < state.range(0); ++i) StartTween(scene.tweens(), objects[i], i, 1e6f);
    double ms = 0.0;
    for (auto _ : state) ms += TimeMs([&] { scene.Step(Scene::kHeadlessFrame); });
    ReportShare(state, ms);
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(kTweens)->Unit(benchmark::kMicrosecond);

// Short tweens that start again from their completion: landing, completion and
// slot reuse every frame for about one in fifteen tweens.
void BM_TweenChurn(benchmark::State& state) {
    Scene scene;
    auto objects = MakeObjects(scene);
    TweenManager& tw = scene.tweens();
    std::vector<std::function<void()>> restart(kTweens);
    for (int i = 0; i < state.range(0); ++i) {
        restart[i] = [&, i] {
            StartTween(tw, objects[i], i, 0.25f);
            tw.Scale(objects[i]->transform(), Vec3(1.f), 0.25f).OnComplete(restart[i]);
        };
        restart[i]();
    }
    double ms = 0.0;
    for (auto _ : state) ms += TimeMs([&] { scene.Step(Scene::kHeadlessFrame); });
    ReportShare(state, ms);
    state.counters["live_at_end"] = tw.activeCount();
}
BENCHMARK(BM_TweenChurn)->Arg(kTweens / 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
