/*
 * Builds the game's sounds as plain data for the synthesizer. Each recipe holds a name, a list of
 * tones laid out on one time line, a loop flag, a length in seconds that the loops set (the
 * one-shots pass 0) and an overall level. Small builder functions make one recipe apiece, shaping
 * each tone by pitch, envelope and filters, and Recipes() gathers the results. No state is kept
 * here, so a call builds the list afresh.
 */
#include "hud/GameSounds.h"

#include <cmath>

namespace {

// Pitch of a MIDI note number: 60 is middle C, 69 the A at 440 Hz.
float Note(int midi) {
    // Twelve semitones double the frequency: 81 gives 440 * 2^(12/12) = 880 Hz, 57 gives 220 Hz.
    // The division is done in float, so single semitones are not cut down to whole octaves.
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

// One plucked note: a fixed 4 ms attack, then hold and release, so it sounds for 0.004 + holdSec +
// releaseSec. Callers that need a duty or vibrato set it on the returned tone.
Tone Blip(Wave wave, float startSec, int midi, float holdSec, float releaseSec, float volume) {
    return Tone{.wave = wave,
                .startSec = startSec,
                .hz = Note(midi),
                .attackSec = 0.004f,
                .holdSec = holdSec,
                .releaseSec = releaseSec,
                .volume = volume,
                .lowpassHz = 5000.f};
}

// The highpass stays at 350 Hz and keeps the rumble out while the lowpass slides from 2600 down to
// 700.
SoundRecipe Cut() {
    // Air through grass: filtered noise that closes as it fades, quiet on purpose.
    return {GameSounds::kCut,
            {Tone{.wave = Wave::Noise,
                  .attackSec = 0.02f,
                  .holdSec = 0.02f,
                  .releaseSec = 0.12f,
                  .volume = 0.6f,
                  .lowpassHz = 2600.f,
                  .lowpassEndHz = 700.f,
                  .highpassHz = 350.f}},
            false,
            0.f,
            0.45f};
}

// Both tones start together; the noise marks the hit and is over after 0.072 s, while the sine
// carries on to 0.172 s.
SoundRecipe Bale() {
    // A soft thud: a falling sine with a puff of low noise.
    return {GameSounds::kBale,
            {Tone{.hz = 190.f,
                  .endHz = 70.f,
                  .attackSec = 0.002f,
                  .holdSec = 0.03f,
                  .releaseSec = 0.14f,
                  .volume = 0.8f},
             Tone{.wave = Wave::Noise,
                  .attackSec = 0.002f,
                  .holdSec = 0.01f,
                  .releaseSec = 0.06f,
                  .volume = 0.3f,
                  .lowpassHz = 900.f}},
            false,
            0.f,
            0.65f};
}

// The second coin enters at 0.07 s, before the first ends at 0.104 s, so the two overlap. The sine
// at 100 starts with it, an octave above 88.
SoundRecipe Sell() {
    // Two bright coins, the second a fourth higher.
    return {GameSounds::kSell,
            {Blip(Wave::Square, 0.f, 83, 0.05f, 0.05f, 0.4f),
             Blip(Wave::Square, 0.07f, 88, 0.08f, 0.22f, 0.4f),
             Blip(Wave::Sine, 0.07f, 100, 0.04f, 0.2f, 0.2f)},
            false,
            0.f,
            0.6f};
}

// Lasts about 0.05 s, so quick repeats stay distinct. Note 96 is about 2093 Hz, well above the 600
// Hz highpass.
SoundRecipe Coin() {
    return {GameSounds::kCoin,
            {Tone{.wave = Wave::Triangle,
                  .hz = Note(96),
                  .attackSec = 0.001f,
                  .holdSec = 0.01f,
                  .releaseSec = 0.04f,
                  .volume = 0.6f,
                  .highpassHz = 600.f}},
            false,
            0.f,
            0.4f};
}

// The pitch falls within 39 ms, too short to be heard as a melody note; 13 ms of high noise gives
// it a hard edge.
SoundRecipe Click() {
    return {GameSounds::kClick,
            {Tone{.hz = 1300.f,
                  .endHz = 800.f,
                  .attackSec = 0.001f,
                  .holdSec = 0.008f,
                  .releaseSec = 0.03f,
                  .volume = 0.7f},
             Tone{.wave = Wave::Noise,
                  .attackSec = 0.001f,
                  .holdSec = 0.002f,
                  .releaseSec = 0.01f,
                  .volume = 0.2f,
                  .highpassHz = 2500.f}},
            false,
            0.f,
            0.5f};
}

SoundRecipe Upgrade() {
    // A rising major arpeggio, C E G C.
    SoundRecipe r{GameSounds::kUpgrade, {}, false, 0.f, 0.7f};
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Starts fall at 0, 0.07, 0.14 and 0.21 s; a triangle note lasts 0.254 s, so the first
        // still rings when the last begins.
        const float at = 0.07f * static_cast<float>(i);
        r.tones.push_back(Blip(Wave::Triangle, at, notes[i], 0.05f, 0.2f, 0.5f));
        Tone edge = Blip(Wave::Square, at, notes[i], 0.03f, 0.1f, 0.15f);
        // Must be set before the push, because the vector stores a copy.
        edge.duty = 0.25f;
        r.tones.push_back(edge);
    }
    return r;
}

SoundRecipe Star() {
    // A sparkle: three high bells that shimmer.
    SoundRecipe r{GameSounds::kStar, {}, false, 0.f, 0.7f};
    const int notes[] = {91, 96, 100};
    for (int i = 0; i < 3; ++i) {
        // The bells start 0.08 s apart and last 0.484 s each, so from 0.16 s the three sound
        // together.
        Tone bell = Blip(Wave::Sine, 0.08f * static_cast<float>(i), notes[i], 0.03f, 0.45f, 0.5f);
        bell.vibratoHz = 7.f;
        bell.vibratoDepth = 0.006f;
        r.tones.push_back(bell);
    }
    return r;
}

SoundRecipe Unlock() {
    // A small fanfare, G C E, then the chord held.
    SoundRecipe r{GameSounds::kUnlock, {}, false, 0.f, 0.75f};
    const int notes[] = {67, 72, 76};
    // The third note ends at 0.22 + 0.124 = 0.344 s, just ahead of the chord at 0.36 s;
    // lengthening these notes means moving the chord too.
    for (int i = 0; i < 3; ++i)
        r.tones.push_back(
            Blip(Wave::Square, 0.11f * static_cast<float>(i), notes[i], 0.07f, 0.05f, 0.3f));
    for (int n : {72, 76, 79, 84})
        r.tones.push_back(Blip(Wave::Triangle, 0.36f, n, 0.3f, 0.45f, 0.35f));
    return r;
}

// Cut() turned round: here the lowpass opens, from 500 to 3500 Hz, while a quiet sine climbs one
// octave under it.
SoundRecipe View() {
    // A short whoosh upwards.
    return {GameSounds::kView,
            {Tone{.wave = Wave::Noise,
                  .attackSec = 0.03f,
                  .holdSec = 0.02f,
                  .releaseSec = 0.1f,
                  .volume = 0.5f,
                  .lowpassHz = 500.f,
                  .lowpassEndHz = 3500.f,
                  .highpassHz = 200.f},
             Tone{.hz = 420.f,
                  .endHz = 840.f,
                  .attackSec = 0.02f,
                  .holdSec = 0.03f,
                  .releaseSec = 0.08f,
                  .volume = 0.25f}},
            false,
            0.f,
            0.45f};
}

SoundRecipe Engine() {
    // Whole cycles of 55 Hz and its harmonics in one second: the loop has no seam.
    SoundRecipe r{GameSounds::kEngine, {}, true, 1.f, 0.6f};
    // Pairs of frequency in Hz and volume. With a loop of one second a frequency has to be a whole
    // number, or its wave would jump at the join.
    const float parts[][2] = {
        {55.f, 0.6f}, {110.f, 0.35f}, {165.f, 0.2f}, {220.f, 0.12f}, {330.f, 0.05f}};
    // No attack or release, and a hold as long as the loop: a fade here would be heard as a pulse
    // once a second.
    for (const auto& p : parts)
        r.tones.push_back(
            Tone{.hz = p[0], .attackSec = 0.f, .holdSec = 1.f, .releaseSec = 0.f, .volume = p[1]});
    return r;
}

}  // namespace

SoundRecipe GameSounds::Music() {
    // Four calm bars, C Am F G, at 96 beats a minute: a soft pad, a bass on
    // beats one and three, and a pentatonic tune a note a beat.
    constexpr float kBeat = 60.f / 96.f;
    // A beat is 0.625 s and a bar 2.5 s, which makes the loop 10 s long.
    constexpr float kBar = 4.f * kBeat;
    SoundRecipe r{kMusic, {}, true, 4.f * kBar, 0.5f};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int tune[16] = {76, 79, 81, 79, 76, 74, 72, 74, 72, 74, 76, 79, 74, 76, 74, 71};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = kBar * static_cast<float>(bar);
        // The pad lasts 0.4 + 1.9 + 0.6 = 2.9 s, so its last 0.4 s lie under the attack of the
        // next bar's chord and the change has no gap.
        for (int n : chords[bar])
            r.tones.push_back(Tone{.wave = Wave::Triangle,
                                   .startSec = at,
                                   .hz = Note(n),
                                   .attackSec = 0.4f,
                                   .holdSec = kBar - 0.6f,
                                   .releaseSec = 0.6f,
                                   .volume = 0.12f});
        // The bass takes the chord's first note, its root, an octave down: 60 becomes 48, about
        // 131 Hz. Chords added here need their root first.
        for (int beat : {0, 2})
            r.tones.push_back(Tone{.startSec = at + kBeat * static_cast<float>(beat),
                                   .hz = Note(chords[bar][0] - 12),
                                   .attackSec = 0.01f,
                                   .holdSec = 0.2f,
                                   .releaseSec = 0.6f,
                                   .volume = 0.35f});
        // The tune is one flat list, four notes to a bar: bar 2, beat 3 reads tune[11], which is
        // 79.
        for (int beat = 0; beat < 4; ++beat)
            r.tones.push_back(Tone{.startSec = at + kBeat * static_cast<float>(beat),
                                   .hz = Note(tune[bar * 4 + beat]),
                                   .attackSec = 0.02f,
                                   .holdSec = 0.15f,
                                   .releaseSec = 0.5f,
                                   .volume = 0.22f,
                                   .vibratoHz = 5.f,
                                   .vibratoDepth = 0.003f});
    }
    return r;
}

// A new sound has to be listed here as well as named in the class, or it is not among the recipes
// handed to the player.
std::vector<SoundRecipe> GameSounds::Recipes() {
    return {Cut(),  Bale(),   Sell(), Coin(),   Click(), Upgrade(),
            Star(), Unlock(), View(), Engine(), Music()};
}
