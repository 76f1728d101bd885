// The game's sounds, by name: every recipe rendered once when loaded, one-shots
// and named loops played through the mixer and the audio device, and a journal
// of what was played for the automation `sounds` command.
//
//   SoundPlayer sounds(device, scene.log());
//   sounds.Load(recipes);                     // renders every buffer, opens the device
//   sounds.Play("coin", 0.4f);                // journal: {"coin", 0.4}
//   sounds.StartLoop("engine", 0.2f);         // journal: {"engine-start", 0.2}
//   sounds.SetLoop("engine", 0.3f, 1.2f);     // louder and higher, not journalled
//   sounds.StopLoop("engine");                // journal: {"engine-stop", 0}
//   sounds.SetSilent(true);                   // the game is paused
//
// A device that cannot open writes one log line, and everything else goes on
// as before without a sound: the journal still records what the game raised.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"

class IAudioDevice;
class Log;

struct PlayedSound {
    std::string name;
    float volume = 0.f;
};

class SoundPlayer {
  public:
    SoundPlayer(IAudioDevice& device, Log& log);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void Load(const std::vector<SoundRecipe>& recipes);
    bool Has(const std::string& name) const { return _bank.count(name) > 0; }
    const SoundBuffer* BufferOf(const std::string& name) const;

    // An unknown name plays nothing and throws std::invalid_argument.
    void Play(const std::string& name, float volume);
    void StartLoop(const std::string& name, float volume, float rate = 1.f);
    void SetLoop(const std::string& name, float volume, float rate);
    void StopLoop(const std::string& name);
    bool LoopOn(const std::string& name) const { return _loops.count(name) > 0; }

    void SetSilent(bool silent);
    bool silent() const { return _silent; }
    bool deviceOpen() const { return _deviceOpen; }

    std::vector<PlayedSound> TakePlayed();
    Mixer& mixer() { return _mixer; }

  private:
    const SoundBuffer& Need(const std::string& name) const;

    IAudioDevice& _device;
    Log& _log;
    Mixer _mixer;
    std::map<std::string, SoundBuffer> _bank;
    std::map<std::string, int> _loops;  // name -> voice
    std::vector<PlayedSound> _played;
    bool _deviceAsked = false;  // a device is asked once: no device is one log line
    bool _deviceOpen = false;
    bool _silent = false;
};
