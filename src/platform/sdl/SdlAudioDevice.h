// The audio device of the window: SDL2's default output, mono float samples at
// the synthesizer's rate (SDL converts for the hardware), pulled from the
// game's mixer on SDL's audio thread.
//
//   SdlAudioDevice device;
//   SoundPlayer sounds(device, log);   // opens it on Load; no device: one log line
//
// SDL_AUDIODRIVER=disk writes the output to a file (SDL_DISKAUDIOFILE) instead.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/AudioDevice.h"

class SdlAudioDevice final : public IAudioDevice {
  public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Open(Pull pull) override;
    void SetPaused(bool paused) override;
    std::string failure() const override { return _failure; }

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    Pull _pull;
    uint32_t _device = 0;  // SDL_AudioDeviceID, 0 while closed
    bool _subsystem = false;
    std::string _failure;
};
