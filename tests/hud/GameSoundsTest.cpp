#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hud/GameSounds.h"

namespace {

// Every sound of the game as the player hears it: not clipped, not silent, no
// DC offset; a loop that joins without a click.
TEST(GameSoundsTest, EverySoundIsCleanAndEveryLoopJoins) {
    for (const SoundRecipe& r : GameSounds::Recipes()) {
        const SoundBuffer pcm = Synth::Render(r);
        ASSERT_FALSE(pcm.empty()) << r.name;
        double sum = 0.0, squares = 0.0;
        float peak = 0.f;
        for (float s : pcm) {
            sum += s;
            squares += static_cast<double>(s) * s;
            peak = std::max(peak, std::abs(s));
        }
        const double n = static_cast<double>(pcm.size());
        EXPECT_NEAR(peak, r.peak, 1e-4f) << r.name;
        EXPECT_LT(peak, 1.f) << r.name;
        EXPECT_LT(std::abs(sum / n), 1e-4) << r.name;
        EXPECT_GT(std::sqrt(squares / n), 0.05) << r.name;
        if (r.loop) {
            // The step across the seam is no bigger than the loudest step inside.
            float inside = 0.f;
            for (size_t i = 1; i < pcm.size(); ++i)
                inside = std::max(inside, std::abs(pcm[i] - pcm[i - 1]));
            EXPECT_LE(std::abs(pcm.front() - pcm.back()), inside) << r.name;
        } else {
            EXPECT_LT(std::abs(pcm.back()), 0.02f) << r.name << " ends in a click";
        }
    }
}

TEST(GameSoundsTest, EveryNameTheGameRaisesHasASound) {
    std::vector<std::string> names;
    for (const SoundRecipe& r : GameSounds::Recipes()) names.push_back(r.name);
    for (const char* n :
         {GameSounds::kCut, GameSounds::kBale, GameSounds::kSell, GameSounds::kCoin,
          GameSounds::kClick, GameSounds::kUpgrade, GameSounds::kStar, GameSounds::kUnlock,
          GameSounds::kView, GameSounds::kEngine, GameSounds::kMusic})
        EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n;
}

}  // namespace
