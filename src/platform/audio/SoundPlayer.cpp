/*
 * Renders recipes into a bank of named buffers and plays them through the mixer, which the
 * device's thread pulls from by callback. Voices hold plain pointers into the bank, so they are
 * stopped before buffers are replaced or destroyed. Plays, loop starts and loop stops also go into
 * a journal, whether or not a device opened.
 */
#include "platform/audio/SoundPlayer.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/services/AudioDevice.h"

SoundPlayer::SoundPlayer(IAudioDevice& device, Log& log) : _device(device), _log(log) {}

SoundPlayer::~SoundPlayer() {
    // The device's thread must stop reading before the buffers go.
    if (_deviceOpen) _device.SetPaused(true);
    _mixer.StopAll();
}

void SoundPlayer::Load(const std::vector<SoundRecipe>& recipes) {
    // Once this returns no voice points into the bank, so rendering may overwrite a buffer of the
    // same name.
    _mixer.StopAll();
    _loops.clear();
    for (const SoundRecipe& r : recipes) _bank[r.name] = Synth::Render(r);
    if (_deviceAsked) return;
    _deviceAsked = true;
    _deviceOpen = _device.Open([this](float* out, int frames) { _mixer.Mix(out, frames); });
    if (!_deviceOpen)
        _log.Write("--sound--: " + _device.failure() + "; the game plays on silently");
    // Applies a silence that was set before the device was opened.
    _device.SetPaused(_silent);
}

const SoundBuffer* SoundPlayer::BufferOf(const std::string& name) const {
    const auto it = _bank.find(name);
    return it == _bank.end() ? nullptr : &it->second;
}

const SoundBuffer& SoundPlayer::Need(const std::string& name) const {
    const SoundBuffer* pcm = BufferOf(name);
    if (!pcm) throw std::invalid_argument("no sound named \"" + name + "\"");
    return *pcm;
}

void SoundPlayer::Play(const std::string& name, float volume) {
    // An unknown name throws here, before anything is journalled.
    _mixer.Play(&Need(name), volume);
    _played.push_back({name, volume});
}

void SoundPlayer::StartLoop(const std::string& name, float volume, float rate) {
    // A running loop is only retuned: no second voice, no second journal entry.
    if (LoopOn(name)) return SetLoop(name, volume, rate);
    // With no voice to be had the id is 0, which matches no voice; the name still counts as on, so
    // its stop is journalled too.
    _loops[name] = _mixer.Play(&Need(name), volume, true, rate);
    _played.push_back({name + "-start", volume});
}

void SoundPlayer::SetLoop(const std::string& name, float volume, float rate) {
    const auto it = _loops.find(name);
    if (it != _loops.end()) _mixer.Set(it->second, volume, rate);
}

void SoundPlayer::StopLoop(const std::string& name) {
    const auto it = _loops.find(name);
    if (it == _loops.end()) return;
    _mixer.Stop(it->second);
    _loops.erase(it);
    _played.push_back({name + "-stop", 0.f});
}

void SoundPlayer::SetSilent(bool silent) {
    _silent = silent;
    _mixer.SetMuted(silent);
    if (_deviceOpen) _device.SetPaused(silent);
}

std::vector<PlayedSound> SoundPlayer::TakePlayed() {
    // Swapping empties the journal, so each entry is handed out once.
    std::vector<PlayedSound> out;
    out.swap(_played);
    return out;
}
