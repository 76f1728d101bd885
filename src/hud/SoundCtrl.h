// The game's sounds raised from its moments, as the settings allow: effects
// while "sound" is on, the music loop while "music" is on, both applied the
// moment the setting changes and silent while the game is paused.
//
//   auto* sound = hud->AddComponent<SoundCtrl>();
//   sound->sounds = &player;              // null: the game is silent (tests)
//   sound->car = carRoot;                 // the engine hum follows its speed
//
// Moments heard on the bus: "ScoreChgEvent" (cut), "HayOnCarEvent" (bale),
// "HaySoldEvent" (sell), "MoneyChgOverEvent" with more coins than before (coin),
// "UpLevelEvent" (upgrade), "StarGetEvent" (star), "GameLevelUpEvent" (unlock),
// "ViewOpenEvent" (view); every button press (click). Each effect waits a
// little before it may sound again, so twenty saws cutting at once make one
// soft swish rather than a roar.
#pragma once

#include <map>
#include <string>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class GameObject;
class SoundPlayer;

class SoundCtrl : public Component {
  public:
    SoundPlayer* sounds = nullptr;
    GameObject* car = nullptr;

    void Start() override;
    void Update() override;

    // An effect at `volume`, unless sound is off or the same effect sounded too lately.
    void Effect(const char* name, float volume);
    // Seconds of game time before an effect may sound again.
    static float GapOf(const std::string& name);

  private:
    void DoScoreChg(int) { Effect("cut", 0.25f); }
    void DoMoneyChgOver(float money);
    void DoSettingsChg();
    void DoPauseChg(bool paused);
    void FollowCar();

    std::map<std::string, double> _lastPlayed;  // name -> game seconds
    float _lastMoney = -1.f;                    // below zero: not seen yet
    Vec3 _lastCarPos{0.f};
    bool _carSeen = false;
    float _stillSeconds = 0.f;  // how long the car has stood
};
