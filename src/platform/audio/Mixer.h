// A few voices mixed into one mono stream: one-shot sounds and loops, each
// with its volume and playback rate, read from buffers the synthesizer made.
//
//   Mixer mixer;
//   mixer.Play(&coinPcm, 0.5f);                          // a one-shot
//   int hum = mixer.Play(&enginePcm, 0.2f, true);        // a loop, until Stop(hum)
//   mixer.Set(hum, 0.4f, 1.3f);                          // louder and higher
//   mixer.Mix(out, frames);                              // from the audio thread
//
// The game thread plays and stops while the audio device's thread mixes: every
// call takes the mixer's lock for a moment. With every voice busy a new sound
// takes the oldest one-shot's voice; a loop is never taken. Buffers must stay
// alive while a voice reads them. Muted, Mix writes silence and the voices
// wait where they are.
#pragma once

#include <array>
#include <mutex>

#include "platform/audio/Synth.h"

class Mixer {
  public:
    static constexpr int kVoices = 8;

    // A voice id (> 0), or 0 when every voice holds a loop.
    int Play(const SoundBuffer* pcm, float volume, bool loop = false, float rate = 1.f);
    void Set(int voice, float volume, float rate);
    void Stop(int voice);
    void StopAll();
    void SetMuted(bool muted);
    bool muted() const;
    int activeVoices() const;

    // Adds nothing to `out`: it overwrites `frames` samples, softly limited to [-1, 1].
    void Mix(float* out, int frames);

  private:
    struct Voice {
        const SoundBuffer* pcm = nullptr;  // null: free
        double position = 0.0;             // in samples
        float volume = 1.f;
        float rate = 1.f;
        bool loop = false;
        int id = 0;
        uint64_t started = 0;  // order of starting, to pick the oldest
    };
    Voice* FreeVoice();
    Voice* Find(int id);
    static void MixVoice(Voice& v, float* out, int frames);

    mutable std::mutex _lock;
    std::array<Voice, kVoices> _voices{};
    int _nextId = 1;
    uint64_t _starts = 0;
    bool _muted = false;
};
