// The sound output: a device that pulls mono float samples from the game's
// mixer on its own thread, at the synthesizer's sample rate.
//
//   SdlAudioDevice device;                       // the window (platform/sdl)
//   if (!device.Open([&](float* out, int n) { mixer.Mix(out, n); }))
//       log.Write(device.failure());             // the game plays on silently
//   device.SetPaused(true);                      // the game is paused: silence
//
// Headless runs use NullAudioDevice: it opens, never pulls by itself, and keeps
// what it was told, so a test can pull samples when it wants to hear them.
#pragma once

#include <functional>
#include <string>

class IAudioDevice {
  public:
    using Pull = std::function<void(float* out, int frames)>;
    virtual ~IAudioDevice() = default;
    // False when there is no device; failure() then says why.
    virtual bool Open(Pull pull) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual std::string failure() const = 0;
};

class NullAudioDevice final : public IAudioDevice {
  public:
    bool Open(Pull pull) override {
        _pull = std::move(pull);
        return true;
    }
    void SetPaused(bool paused) override { _paused = paused; }
    std::string failure() const override { return {}; }

    bool paused() const { return _paused; }
    // What a real device would play next: silence while paused, as a device gives.
    void PullInto(float* out, int frames) {
        if (_paused || !_pull) {
            for (int i = 0; i < frames; ++i) out[i] = 0.f;
            return;
        }
        _pull(out, frames);
    }

  private:
    Pull _pull;
    bool _paused = false;
};
