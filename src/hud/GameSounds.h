// The game's own sounds, as recipes for the synthesizer: rendered once at
// start-up (SoundPlayer::Load), played by name.
//
//   sounds.Load(GameSounds::Recipes());
//   sounds.Play(GameSounds::kCoin, 0.35f);
//
// Effects: cut (a soft swish), bale (a bale landing on the car), sell (coins),
// coin (the counter's tick), click (buttons), upgrade, star, unlock (a new map),
// view (a view opening). Loops: engine (a hum whose rate follows the car's
// speed) and music (one calm tune of four bars).
#pragma once

#include <vector>

#include "platform/audio/Synth.h"

class GameSounds {
  public:
    static constexpr const char* kCut = "cut";
    static constexpr const char* kBale = "bale";
    static constexpr const char* kSell = "sell";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kClick = "click";
    static constexpr const char* kUpgrade = "upgrade";
    static constexpr const char* kStar = "star";
    static constexpr const char* kUnlock = "unlock";
    static constexpr const char* kView = "view";
    static constexpr const char* kEngine = "engine";
    static constexpr const char* kMusic = "music";

    static std::vector<SoundRecipe> Recipes();

  private:
    static SoundRecipe Music();
};
