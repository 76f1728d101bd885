/*
 * Sums the playing voices into one mono block and bends loud peaks towards 1. Public calls take
 * the lock before they touch a voice, and the private helpers rely on it being held already. A
 * voice is free when its pcm is null, so stopping a sound or reaching the end of a one-shot only
 * clears that pointer.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kKnee = 0.8f;  // below it samples pass unchanged; above, they bend towards 1

// The curve leaves the knee with slope 1, so there is no kink: an input of 1.0 gives 0.8 + 0.2 *
// tanh(1), about 0.95.
float Limit(float x) {
    const float a = std::abs(x);
    if (a <= kKnee) return x;
    const float bent = kKnee + (1.f - kKnee) * std::tanh((a - kKnee) / (1.f - kKnee));
    return x < 0.f ? -bent : bent;
}

}  // namespace

Mixer::Voice* Mixer::FreeVoice() {
    Voice* oldest = nullptr;
    for (Voice& v : _voices) {
        if (!v.pcm) return &v;
        if (!v.loop && (!oldest || v.started < oldest->started)) oldest = &v;
    }
    return oldest;
}

// Each start gets a new id, so the id of a sound that ended or lost its voice matches nothing and
// late calls are ignored.
Mixer::Voice* Mixer::Find(int id) {
    for (Voice& v : _voices)
        if (v.pcm && v.id == id) return &v;
    return nullptr;
}

int Mixer::Play(const SoundBuffer* pcm, float volume, bool loop, float rate) {
    if (!pcm || pcm->empty()) return 0;
    std::lock_guard guard(_lock);
    Voice* v = FreeVoice();
    if (!v) return 0;
    *v = Voice{pcm, 0.0, volume, std::max(rate, 0.f), loop, _nextId++, ++_starts};
    return v->id;
}

void Mixer::Set(int voice, float volume, float rate) {
    std::lock_guard guard(_lock);
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        // A negative rate would move the position below zero, where it cannot index the buffer.
        v->rate = std::max(rate, 0.f);
    }
}

void Mixer::Stop(int voice) {
    std::lock_guard guard(_lock);
    if (Voice* v = Find(voice)) v->pcm = nullptr;
}

void Mixer::StopAll() {
    std::lock_guard guard(_lock);
    for (Voice& v : _voices) v.pcm = nullptr;
}

void Mixer::SetMuted(bool muted) {
    std::lock_guard guard(_lock);
    _muted = muted;
}

bool Mixer::muted() const {
    std::lock_guard guard(_lock);
    return _muted;
}

int Mixer::activeVoices() const {
    std::lock_guard guard(_lock);
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.pcm; }));
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    const SoundBuffer& pcm = *v.pcm;
    const double size = static_cast<double>(pcm.size());
    for (int i = 0; i < frames; ++i) {
        const auto at = static_cast<size_t>(v.position);
        const float f = static_cast<float>(v.position - static_cast<double>(at));
        // Past the last sample a loop blends into its first one, while a one-shot holds its last.
        const size_t next = at + 1 < pcm.size() ? at + 1 : (v.loop ? 0 : at);
        out[i] += (pcm[at] + (pcm[next] - pcm[at]) * f) * v.volume;
        v.position += v.rate;
        if (v.position >= size) {
            if (!v.loop) {
                v.pcm = nullptr;
                return;
            }
            // Keeps the overshoot so the pitch stays even: in a loop of 100 samples, position
            // 100.5 goes on from 0.5.
            v.position = std::fmod(v.position, size);
        }
    }
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.f);
    std::lock_guard guard(_lock);
    if (_muted) return;
    for (Voice& v : _voices)
        if (v.pcm) MixVoice(v, out, frames);
    for (int i = 0; i < frames; ++i) out[i] = Limit(out[i]);
}
