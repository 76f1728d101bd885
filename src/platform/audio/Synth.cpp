/*
 * Renders a recipe into one mono buffer: the length is fixed first, each tone is added on top of
 * the others, then the whole is centred and scaled. Within a tone every sample passes from
 * oscillator through low pass and high pass to envelope and volume. Phases are counted in cycles
 * and kept below 1, which the sine table lookup depends on. Each tone has its own noise seed,
 * counted up from a fixed start, so rendering is repeatable.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr size_t kTableSize = 4096;  // one cycle of a sine, read with linear steps

// The extra last entry closes the cycle, so a phase just below 1 can still read its right-hand
// neighbour.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (size_t i = 0; i <= kTableSize; ++i)
            t[i] = std::sin(kTwoPi * static_cast<float>(i) / static_cast<float>(kTableSize));
        return t;
    }();
    return table;
}

float SineAt(float phase) {  // phase in cycles, 0..1
    const float x = phase * static_cast<float>(kTableSize);
    const auto i = static_cast<size_t>(x);
    const float f = x - static_cast<float>(i);
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

// A small seeded generator: the same recipe renders the same noise every run.
struct NoiseSource {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state give 0 to 2^24 - 1, which maps to -1 up to just under 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
};

float Oscillator(Wave wave, float phase, float duty, NoiseSource& noise) {
    switch (wave) {
        case Wave::Sine:
            return SineAt(phase);
        // With a duty of 0.25 the levels become 1.2 and -0.4, and 0.25 * 1.2 - 0.75 * 0.4 is 0.
        case Wave::Square:
            // Less its own average, so a narrow pulse adds no DC offset.
            return (phase < duty ? 0.8f : -0.8f) - 0.8f * (2.f * duty - 1.f);
        case Wave::Saw:
            return 2.f * phase - 1.f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
        case Wave::Noise:
            return noise.Next();
    }
    return 0.f;
}

// Each stage subtracts its length, so the next one counts from its own start. Halfway through the
// release the level is 0.5 squared, 0.25. A zero release returns 0 before the division.
float Envelope(const Tone& t, float sec) {
    if (sec < t.attackSec) return t.attackSec > 0.f ? sec / t.attackSec : 1.f;
    sec -= t.attackSec;
    if (sec < t.holdSec) return 1.f;
    sec -= t.holdSec;
    if (sec >= t.releaseSec) return 0.f;
    const float left = 1.f - sec / t.releaseSec;
    return left * left;  // a soft tail rather than a straight ramp
}

// One-pole filter coefficient for a cut-off frequency.
float PoleOf(float hz) {
    // The result lies between 0 and 1 and is the share of the gap to the input that the filter
    // closes each sample; a higher cut-off follows faster.
    return 1.f - std::exp(-kTwoPi * hz / static_cast<float>(Synth::kSampleRate));
}

// The mean goes first, because removing it shifts the peaks that the gain is measured from.
void RemoveDcAndScale(SoundBuffer& pcm, float peak) {
    if (pcm.empty()) return;
    double sum = 0.0;
    for (float s : pcm) sum += s;
    const auto mean = static_cast<float>(sum / static_cast<double>(pcm.size()));
    float loudest = 0.f;
    for (float& s : pcm) {
        s -= mean;
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer stays silent rather than dividing by zero.
    if (loudest <= 0.f) return;
    const float gain = peak / loudest;
    for (float& s : pcm) s *= gain;
}

}  // namespace

// A loop's length comes from loopSec alone, whatever its tones last; otherwise the latest tone end
// counts, not the last in the list. Rounding up keeps a final part sample.
size_t Synth::LengthOf(const SoundRecipe& recipe) {
    float sec = recipe.loop ? recipe.loopSec : 0.f;
    if (!recipe.loop)
        for (const Tone& t : recipe.tones) sec = std::max(sec, t.startSec + t.lengthSec());
    return static_cast<size_t>(std::ceil(sec * static_cast<float>(kSampleRate)));
}

SoundBuffer Synth::Render(const SoundRecipe& recipe) {
    SoundBuffer out(LengthOf(recipe), 0.f);
    uint32_t seed = 0x9e3779b9u;
    for (const Tone& tone : recipe.tones) AddTone(tone, out, recipe.loop, seed++);
    RemoveDcAndScale(out, recipe.peak);
    return out;
}

void Synth::AddTone(const Tone& t, SoundBuffer& out, bool wrap, uint32_t seed) {
    if (out.empty()) return;
    const float rate = static_cast<float>(kSampleRate);
    const auto start = static_cast<size_t>(t.startSec * rate);
    const auto count = static_cast<size_t>(t.lengthSec() * rate);
    if (count == 0) return;
    const float endHz = t.endHz > 0.f ? t.endHz : t.hz;
    // Counts steps rather than samples, so slides arrive on the final sample; at least 1, as a
    // one-sample tone would divide by zero.
    const float last = static_cast<float>(std::max<size_t>(count - 1, 1));
    // The slide is exponential (even steps in pitch): one factor a sample.
    const float slideStep = std::exp(std::log(endHz / t.hz) / last);
    const float lowEnd = t.lowpassEndHz > 0.f ? t.lowpassEndHz : t.lowpassHz;
    // The pole costs an exponential, so it is recomputed per sample only when the cut-off really
    // moves.
    const bool lowSlides = t.lowpassHz > 0.f && lowEnd != t.lowpassHz;
    float lowPole = t.lowpassHz > 0.f ? PoleOf(t.lowpassHz) : 0.f;
    const float highPole = t.highpassHz > 0.f ? PoleOf(t.highpassHz) : 0.f;
    NoiseSource noise{seed};
    float hz = t.hz, phase = 0.f, vibratoPhase = 0.f, low = 0.f, highIn = 0.f;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = start + i;
        // A one-shot is cut at the buffer's end, while a loop carries on and wraps.
        if (at >= out.size() && !wrap) break;
        float step = hz / rate;
        if (t.vibratoDepth > 0.f) {
            // Vibrato bends only this sample's step, leaving hz on its slide: a depth of 0.01
            // swings the pitch 1 % either way.
            step *= 1.f + t.vibratoDepth * SineAt(vibratoPhase);
            vibratoPhase += t.vibratoHz / rate;
            if (vibratoPhase >= 1.f) vibratoPhase -= 1.f;
        }
        hz *= slideStep;
        float s = Oscillator(t.wave, phase, t.duty, noise);
        phase += step;
        if (phase >= 1.f) phase -= std::floor(phase);
        if (t.lowpassHz > 0.f) {
            if (lowSlides)
                lowPole =
                    PoleOf(t.lowpassHz + (lowEnd - t.lowpassHz) * static_cast<float>(i) / last);
            low += lowPole * (s - low);
            s = low;
        }
        if (t.highpassHz > 0.f) {  // what the low pass of the same corner would drop
            highIn += highPole * (s - highIn);
            s -= highIn;
        }
        // In a loop of 22050 samples, index 22060 is added at 10, over what is already there.
        out[at < out.size() ? at : at % out.size()] +=
            s * Envelope(t, static_cast<float>(i) / rate) * t.volume;
    }
}
