// The game's synthesizer: sounds described as a few tones (an oscillator or
// noise, a pitch slide, an attack-hold-release envelope, vibrato and low/high
// pass filters), rendered once into mono float buffers.
//
//   SoundRecipe coin{"coin", {Tone{.wave = Wave::Square, .hz = 988.f, .holdSec = 0.05f},
//                             Tone{.wave = Wave::Square, .startSec = 0.06f, .hz = 1319.f}}};
//   SoundBuffer pcm = Synth::Render(coin);     // kSampleRate samples a second
//
// Every buffer leaves the renderer without DC offset and scaled to its
// recipe's peak, so no sound clips alone or comes out silent. A looping recipe
// wraps the tails of its tones round to its start, so the loop has no seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Wave : uint8_t { Sine, Square, Saw, Triangle, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float startSec = 0.f;  // offset within the sound
    float hz = 440.f;      // pitch at the start
    float endHz = 0.f;     // pitch at the end, a smooth slide; 0 keeps `hz`
    float attackSec = 0.005f;
    float holdSec = 0.05f;    // at full level after the attack
    float releaseSec = 0.1f;  // fading to nothing after the hold
    float volume = 0.5f;
    float duty = 0.5f;         // of the square wave
    float vibratoHz = 0.f;     // pitch wobble rate
    float vibratoDepth = 0.f;  // share of the pitch, 0.01 = 1 %
    float lowpassHz = 0.f;     // 0: no low pass
    float lowpassEndHz = 0.f;  // the low pass slides here over the tone; 0 keeps it
    float highpassHz = 0.f;    // 0: no high pass

    float lengthSec() const { return attackSec + holdSec + releaseSec; }
};

struct SoundRecipe {
    std::string name;
    std::vector<Tone> tones;
    bool loop = false;
    float loopSec = 0.f;  // length of a loop; tones ringing past it wrap round
    float peak = 0.7f;    // the loudest sample of the finished buffer
};

using SoundBuffer = std::vector<float>;

class Synth {
  public:
    static constexpr int kSampleRate = 22050;  // samples a second, mono

    static SoundBuffer Render(const SoundRecipe& recipe);
    // Samples of a recipe's buffer: its loop length, or until its last tone ends.
    static size_t LengthOf(const SoundRecipe& recipe);

  private:
    static void AddTone(const Tone& tone, SoundBuffer& out, bool wrap, uint32_t seed);
};
