/*
 * Ranks a few upgrade keys by their current level and price and names one purchase at a time.
 * Choose reads each price through NextPrice, which yields nothing at the top level, and passes
 * over keys the money does not cover; the buying is left to the caller.
 */
#include "app/bot/BotShopper.h"

#include <array>

#include "core/BaseDataInfo.h"
#include "core/LevelData.h"
#include "core/UpgradeKeys.h"

namespace {

constexpr std::array<const char*, 3> kPowerKeys{UpgradeKeys::kSawNum, UpgradeKeys::kSawSpeed,
                                                UpgradeKeys::kSawProngs};
constexpr std::array<const char*, 3> kHaulKeys{UpgradeKeys::kCarCap, UpgradeKeys::kCarSpeed,
                                               UpgradeKeys::kSawNum};

}  // namespace

std::optional<int> BotShopper::NextPrice(const std::string& key) {
    BaseDataInfo& item = LevelData::upLevelData(key);
    const int lev = item.GetNowLev();
    if (lev >= item.maxLev()) return std::nullopt;
    return item.GetNeedMoney();
}

BotShopper::Choice BotShopper::Choose(float money, int power, int neededPower) {
    Choice best;
    if (power < neededPower) {
        float bestValue = 0.f;
        for (const char* key : kPowerKeys) {
            const auto price = NextPrice(key);
            if (!price || static_cast<float>(*price) > money) continue;
            const float value = static_cast<float>(LevelData::upLevelData(key).upAddPower) /
                                static_cast<float>(*price);
            // Strictly greater, so a tie keeps the earlier key and an upgrade that adds no power
            // is not chosen: 10 power for 200 coins (0.05) beats 12 for 300 (0.04).
            if (value > bestValue) bestValue = value, best = {key, *price};
        }
        // Returns even without a key, so hauling upgrades wait until the power suffices.
        return best;
    }
    for (const char* key : kHaulKeys) {
        const auto price = NextPrice(key);
        if (!price || static_cast<float>(*price) > money) continue;
        if (!best.key || *price < best.price) best = {key, *price};
    }
    return best;
}
