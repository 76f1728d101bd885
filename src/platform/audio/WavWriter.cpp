/*
 * Turns float samples into a WAV file in one pass: a 44-byte header whose sizes come from the
 * sample count, then each sample as a 16-bit integer. The two Put helpers emit numbers low byte
 * first by shifting, so the file is the same whatever the host's byte order.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}

void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

}  // namespace

void WavWriter::Write(const std::string& path, const SoundBuffer& pcm, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to and including itself: 100 samples give 36 + 200 =
    // 236.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);  // the size of the format block
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes a second
    Put16(out, 2);                                      // bytes a frame
    Put16(out, 16);                                     // bits a sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : pcm) {
        const float clipped = std::clamp(s, -1.f, 1.f);
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5
        // rounds to 16384.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.f))));
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}
