/*
 * Opens SDL's default output and forwards its requests for samples to the stored pull function.
 * Open must succeed before SetPaused has an effect, and a failed Open leaves its reason in the
 * failure text and can be tried again.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/Synth.h"

namespace {
constexpr int kBufferFrames = 1024;  // about 46 ms at 22 050 Hz: small enough to feel at once
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(Pull pull) {
    if (_device) return true;
    // Stored before the device starts, because the callback uses it from another thread.
    _pull = std::move(pull);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _failure = std::string("no audio device (") + SDL_GetError() + ")";
        return false;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = Synth::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no format changes, so the callback can rely on mono floats whatever the
    // hardware takes.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!_device) {
        _failure = std::string("no audio device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
        return false;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (_device) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->_pull(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}
