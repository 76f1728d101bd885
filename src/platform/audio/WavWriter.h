// Writes a mono float buffer as a 16-bit PCM WAV file, to listen to a sound or
// measure it with outside tools (`sox cut.wav -n stat`).
//
//   WavWriter::Write("cut.wav", Synth::Render(recipe), Synth::kSampleRate);
//
// Samples outside [-1, 1] are clipped to it; a file that cannot be written
// throws std::runtime_error.
#pragma once

#include <string>

#include "platform/audio/Synth.h"

class WavWriter {
  public:
    static void Write(const std::string& path, const SoundBuffer& pcm, int sampleRate);
};
