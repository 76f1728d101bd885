/*
 * Turns game events into sounds, subject to the sound and music settings and the pause. Short
 * effects pass through Effect, which checks the setting and a gap kept per name; music is a loop
 * driven by settings changes; the engine is a loop that FollowCar retunes from how far the car
 * moved since the last frame. The player has to be set before Start for the music to begin there,
 * because DoSettingsChg returns early without one.
 */
#include "hud/SoundCtrl.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/GameSettings.h"
#include "core/PlayerState.h"
#include "hud/GameSounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kMusicVolume = 0.3f;
// The idle and rise values add up: at full speed the engine plays at volume 0.12 + 0.18 = 0.3 and
// rate 0.8 + 0.5 = 1.3.
constexpr float kEngineIdle = 0.12f;     // volume at a crawl
constexpr float kEngineRise = 0.18f;     // added at full speed
constexpr float kEngineLowRate = 0.8f;   // playback rate at a crawl
constexpr float kEngineRateRise = 0.5f;  // added at full speed
constexpr float kMovingSpeed = 0.3f;     // world units a second: the engine starts above it
constexpr float kStopSeconds = 0.3f;     // standing this long stops the engine

}  // namespace

float SoundCtrl::GapOf(const std::string& name) {
    if (name == GameSounds::kCut) return 0.12f;
    if (name == GameSounds::kBale || name == GameSounds::kCoin) return 0.07f;
    if (name == GameSounds::kSell) return 0.1f;
    return 0.03f;  // a double press of one button sounds once
}

void SoundCtrl::Start() {
    EventManager::AddEvent(ScoreChgEvent, this, &SoundCtrl::DoScoreChg);
    EventManager::AddEvent(HayOnCarEvent, this, "bale",
                           std::function<void()>([this] { Effect(GameSounds::kBale, 0.45f); }));
    EventManager::AddEvent(HaySoldEvent, this, "sell",
                           std::function<void()>([this] { Effect(GameSounds::kSell, 0.5f); }));
    EventManager::AddEvent(MoneyChgOverEvent, this, &SoundCtrl::DoMoneyChgOver);
    EventManager::AddEvent(UpLevelEvent, this, "upgrade",
                           std::function<void(std::string)>(
                               [this](std::string) { Effect(GameSounds::kUpgrade, 0.7f); }));
    EventManager::AddEvent(StarGetEvent, this, "star", std::function<void(int)>([this](int) {
                               Effect(GameSounds::kStar, 0.8f);
                           }));
    EventManager::AddEvent(GameLevelUpEvent, this, "unlock",
                           std::function<void()>([this] { Effect(GameSounds::kUnlock, 0.8f); }));
    EventManager::AddEvent(ViewOpenEvent, this, "view",
                           std::function<void(std::string)>([this](std::string view) {
                               // The loading screen is not a view the player opens.
                               if (view != "loading") Effect(GameSounds::kView, 0.4f);
                           }));
    EventManager::AddEvent(SettingsChgEvent, this, &SoundCtrl::DoSettingsChg);
    EventManager::AddEvent(PauseChgEvent, this, &SoundCtrl::DoPauseChg);
    scene().AddClickListener([this] { Effect(GameSounds::kClick, 0.5f); });
    // Applies the saved settings once, as no change event need come to start the music.
    DoSettingsChg();
}

void SoundCtrl::Effect(const char* name, float volume) {
    if (!sounds || !GameSettings::SoundOn()) return;
    const double now = scene().time();
    const auto last = _lastPlayed.find(name);
    // The epsilon keeps rounding from refusing a repeat that is due exactly at the gap. A refused
    // call leaves the stored time alone, so a steady stream of cuts still sounds about every 0.12
    // seconds instead of being held off for good.
    if (last != _lastPlayed.end() && now - last->second < GapOf(name) - Scene::kTimeEpsilon) return;
    _lastPlayed[name] = now;
    sounds->Play(name, volume);
}

void SoundCtrl::DoMoneyChgOver(float money) {
    // The first report only sets the baseline. After that 100 to 120 sounds, 120 to 80 is silent,
    // and 80 to 90 sounds again because the baseline also follows a fall.
    if (_lastMoney >= 0.f && money > _lastMoney) Effect(GameSounds::kCoin, 0.35f);
    _lastMoney = money;
}

void SoundCtrl::DoSettingsChg() {
    if (!sounds) return;
    if (GameSettings::MusicOn())
        sounds->StartLoop(GameSounds::kMusic, kMusicVolume);
    else
        sounds->StopLoop(GameSounds::kMusic);
    // Switching sound back on starts no engine here; FollowCar does that once the car moves.
    if (!GameSettings::SoundOn()) sounds->StopLoop(GameSounds::kEngine);
}

void SoundCtrl::DoPauseChg(bool paused) {
    if (sounds) sounds->SetSilent(paused);
}

void SoundCtrl::Update() {
    if (sounds && car) FollowCar();
}

void SoundCtrl::FollowCar() {
    const Vec3 pos = car->transform().position();
    const float dt = scene().deltaTime();
    // The first frame has no earlier position and a zero dt cannot be divided by; both count as
    // standing. Moving 0.1 units in 0.02 seconds gives a speed of 5.
    const float speed = _carSeen && dt > 0.f ? glm::length(pos - _lastCarPos) / dt : 0.f;
    // Recorded even with sound off, or switching it on would measure the whole distance driven
    // meanwhile as one frame's move.
    _lastCarPos = pos;
    _carSeen = true;
    if (!GameSettings::SoundOn()) return;
    // The floor of 1 keeps the division below from meeting zero. With a top speed of 10, a speed
    // of 5 gives share 0.5, volume 0.21 and rate 1.05.
    const float top = std::max(PlayerState::GetTrunkSpeed(), 1.f);
    const float share = std::clamp(speed / top, 0.f, 1.f);
    if (speed > kMovingSpeed) {
        _stillSeconds = 0.f;
        const float volume = kEngineIdle + kEngineRise * share;
        const float rate = kEngineLowRate + kEngineRateRise * share;
        if (sounds->LoopOn(GameSounds::kEngine))
            sounds->SetLoop(GameSounds::kEngine, volume, rate);
        else
            sounds->StartLoop(GameSounds::kEngine, volume, rate);
        return;
    }
    // A brief halt keeps the hum at its last volume and rate, so stop-and-go driving does not chop
    // it up.
    _stillSeconds += dt;
    if (_stillSeconds >= kStopSeconds) sounds->StopLoop(GameSounds::kEngine);
}
