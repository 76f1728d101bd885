// What the game's sound costs: rendering every effect and loop at start-up
// (target: under 20 ms in all), and mixing one 60 fps frame of sound with all
// eight voices busy (target: under 0.05 ms), beside the same frame with one
// voice, so the per-voice price shows as a ratio within one run.
//
//   build/bench/synth_bench                 # the benchmark lines
//   build/bench/synth_bench --wav /tmp/snd  # every sound as DIR/NAME.wav, then exits
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "hud/GameSounds.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/audio/WavWriter.h"

namespace {

constexpr int kFrameSamples = Synth::kSampleRate / 60;  // one 60 fps frame of sound

void StartUpRender(benchmark::State& state) {
    const auto recipes = GameSounds::Recipes();
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const SoundRecipe& r : recipes) {
            SoundBuffer pcm = Synth::Render(r);
            samples += pcm.size();
            benchmark::DoNotOptimize(pcm.data());
        }
    }
    state.counters["sounds"] = static_cast<double>(recipes.size());
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / Synth::kSampleRate;
}
BENCHMARK(StartUpRender)->Unit(benchmark::kMillisecond);

void MixFrame(benchmark::State& state) {
    std::vector<SoundBuffer> pcm;
    for (const SoundRecipe& r : GameSounds::Recipes()) pcm.push_back(Synth::Render(r));
    Mixer mixer;
    const auto voices = static_cast<size_t>(state.range(0));
    // Loops, so every voice stays busy however long the run; rates off 1 take the
    // interpolating path the engine hum takes.
    for (size_t i = 0; i < voices; ++i)
        mixer.Play(&pcm[i % pcm.size()], 0.3f, true, 0.9f + 0.05f * static_cast<float>(i));
    std::vector<float> out(kFrameSamples);
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = static_cast<double>(mixer.activeVoices());
}
BENCHMARK(MixFrame)->Arg(1)->Arg(Mixer::kVoices)->Unit(benchmark::kMicrosecond);

int WriteWavs(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const SoundRecipe& r : GameSounds::Recipes()) {
        const std::string path = dir + "/" + r.name + ".wav";
        WavWriter::Write(path, Synth::Render(r), Synth::kSampleRate);
        std::cout << path << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--wav") == 0) return WriteWavs(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
