#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/services/AudioDevice.h"
#include "platform/services/WallClock.h"

namespace {

SoundBuffer Ramp(size_t n) {  // sample i is i / n: where a voice reads shows in its output
    SoundBuffer pcm(n);
    for (size_t i = 0; i < n; ++i) pcm[i] = static_cast<float>(i) / static_cast<float>(n);
    return pcm;
}

// Mixing moves the voices on, so successive calls return consecutive stretches of sound.
std::vector<float> Mixed(Mixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    m.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, ANewSoundTakesTheOldestOneShotNeverALoop) {
    const SoundBuffer pcm = Ramp(1000);
    Mixer m;
    // The loop is started first and is thus the oldest voice of all; taking a voice by age alone
    // would end it.
    const int loop = m.Play(&pcm, 0.1f, true);
    std::vector<int> shots;
    for (int i = 1; i < Mixer::kVoices; ++i) shots.push_back(m.Play(&pcm, 0.1f));
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices);
    const int late = m.Play(&pcm, 0.1f);
    EXPECT_GT(late, 0);
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices);
    // A handle goes stale once its voice is taken, and stopping it must not hit the sound now
    // playing there.
    m.Stop(shots[0]);  // already taken: nothing more stops
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices);
    m.Stop(loop);
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices - 1);

    Mixer loops;
    for (int i = 0; i < Mixer::kVoices; ++i) loops.Play(&pcm, 0.1f, true);
    // 0 means that no voice was given, while real handles are above 0.
    EXPECT_EQ(loops.Play(&pcm, 0.1f), 0);  // no voice to take
}

TEST(MixerTest, OneShotsEndLoopsWrapAndRateSetsTheSpeed) {
    const SoundBuffer pcm = Ramp(100);
    Mixer m;
    m.Play(&pcm, 1.f);
    const int loop = m.Play(&pcm, 1.f, true, 2.f);
    auto out = Mixed(m, 60);
    EXPECT_NEAR(out[10], 0.10f + 0.20f, 1e-5f);  // the loop reads two samples a frame
    EXPECT_NEAR(out[55], 0.55f + 0.10f, 1e-5f);  // 110 wrapped to 10
    // After 120 frames in all, the one-shot of 100 samples is over and only the loop still counts
    // as active.
    out = Mixed(m, 60);                          // the one-shot ends at sample 100
    EXPECT_EQ(m.activeVoices(), 1);
    // Volume 0 applies from the very next frame, with no fade.
    m.Set(loop, 0.f, 1.f);
    out = Mixed(m, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.f; }));
}

// Mixer a is the unmuted control. After 100 frames each, b is muted for 300 and must then go on at
// sample 100 like a; had it run on silently, it would read from 400.
TEST(MixerTest, MutedWritesSilenceAndEveryVoiceWaitsWhereItWas) {
    const SoundBuffer pcm = Ramp(1000);
    Mixer a, b;
    a.Play(&pcm, 0.5f);
    b.Play(&pcm, 0.5f);
    Mixed(a, 100);
    Mixed(b, 100);
    b.SetMuted(true);
    const auto silent = Mixed(b, 300);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.f; }));
    b.SetMuted(false);
    EXPECT_EQ(Mixed(a, 100), Mixed(b, 100));
}

TEST(MixerTest, EightLoudVoicesStayWithinFullScale) {
    // With eight voices the plain sum is 8 x 0.9 = 7.2, far above full scale, so the output must
    // be limited yet stay near 1.
    const SoundBuffer loud(500, 0.9f);
    Mixer m;
    for (int i = 0; i < Mixer::kVoices; ++i) m.Play(&loud, 1.f, true);
    for (float s : Mixed(m, 200)) {
        EXPECT_LE(s, 1.f);
        EXPECT_GT(s, 0.95f);  // bent down, not cut off to a lower level
    }
}

// Refuses to open and gives a reason, which the player has to carry into its log line.
class FailingDevice final : public IAudioDevice {
  public:
    bool Open(Pull) override { return false; }
    void SetPaused(bool) override {}
    std::string failure() const override { return "no audio device (none here)"; }
};

TEST(SoundPlayerTest, JournalsWhatWasPlayedAndKnowsItsSounds) {
    NullAudioDevice device;
    Log log;
    SoundPlayer player(device, log);
    player.Load({{"blip", {Tone{.hz = 880.f}}}, {"hum", {Tone{.holdSec = 1.f}}, true, 1.f}});
    player.Play("blip", 0.5f);
    player.StartLoop("hum", 0.2f);
    player.StartLoop("hum", 0.3f);  // already on: louder, not twice
    player.StopLoop("hum");
    player.StopLoop("hum");
    EXPECT_THROW(player.Play("roar", 1.f), std::invalid_argument);
    const auto played = player.TakePlayed();
    // Only real changes are journalled: the second StartLoop, the second StopLoop and the unknown
    // name add no entry, which leaves three.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].name, "blip");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_EQ(played[1].name, "hum-start");
    EXPECT_EQ(played[2].name, "hum-stop");
    EXPECT_TRUE(player.TakePlayed().empty());

    // Filled with 1 so that zeros afterwards prove silence was written, not that the buffer was
    // left untouched.
    std::vector<float> out(64, 1.f);
    player.Play("blip", 1.f);
    player.SetSilent(true);
    device.PullInto(out.data(), 64);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.f; }));
    player.SetSilent(false);
    device.PullInto(out.data(), 64);
    // The blip started before the silence is still heard, so the silent pull did not use it up.
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](float s) { return s != 0.f; }));
    EXPECT_TRUE(log.AllLines().empty());
}

TEST(SoundPlayerTest, NoDeviceWritesOneLineAndTheGameGoesOn) {
    FailingDevice device;
    Log log;
    SoundPlayer player(device, log);
    player.Load({{"blip", {Tone{}}}});
    player.Load({{"blip", {Tone{}}}});  // a second load does not ask again
    player.Play("blip", 1.f);
    EXPECT_FALSE(player.deviceOpen());
    ASSERT_EQ(log.AllLines().size(), 1u);
    EXPECT_EQ(log.AllLines()[0],
              "--sound--: no audio device (none here); the game plays on silently");
    // The journal is kept without a device too, so callers reading it see the same entries either
    // way.
    EXPECT_EQ(player.TakePlayed().size(), 1u);
}

// Time stands still until a test sets now, which makes the expected readings exact.
class StepClock final : public IWallClock {
  public:
    int64_t NowMs() const override { return now; }
    int64_t now = 1000;
};

TEST(PausableClockTest, PausedStretchesAreLeftOut) {
    auto inner = std::make_unique<StepClock>();
    // The raw pointer is taken before ownership moves into the clock; it stays valid as long as
    // the clock keeps the object.
    StepClock* wall = inner.get();
    PausableClock clock(std::move(inner));
    EXPECT_EQ(clock.NowMs(), 1000);
    clock.SetPaused(true);
    wall->now = 6000;
    EXPECT_EQ(clock.NowMs(), 1000);
    // Repeating the pause at 6000 must not restart it. The pause lasts from 1000 to 6000, so 6500
    // - 5000 = 1500; a restart would lose those 5000 ms and read 6500.
    clock.SetPaused(true);  // still the first pause
    clock.SetPaused(false);
    wall->now = 6500;
    EXPECT_EQ(clock.NowMs(), 1500);
}

}  // namespace
