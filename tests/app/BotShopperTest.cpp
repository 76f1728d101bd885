#include <gtest/gtest.h>

#include "app/BotFixture.h"
#include "app/bot/BotShopper.h"
#include "core/BaseDataInfo.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"

namespace {

struct ShopCase {
    const char* what;
    float money;
    int power, needed;
    int sawNumLev;    // saved level of the saw-count upgrade
    const char* key;  // nullptr: nothing to buy
};

// Prices at level 0: saw count 350 (+10 power), saw speed 400 (+23), prongs 870 (+23),
// car speed 400, car load 400; saw count at level 20 is at its top.
const ShopCase kCases[] = {
    {"weak saws: most power per coin", 1000.f, 310, 425, 0, "sawSpeedLev"},
    {"weak saws: only the cheapest affordable", 360.f, 310, 425, 0, "sawNumLev"},
    {"weak saws and too few coins: save", 300.f, 310, 425, 0, nullptr},
    {"strong saws: the cheapest haul upgrade", 1000.f, 500, 425, 0, "sawNumLev"},
    {"strong saws, saw count at its top", 1000.f, 500, 425, 20, "carCapLev"},
};

TEST(BotShopperTest, BuysWhatTheGrassAsksFor) {
    for (const ShopCase& c : kCases) {
        BotFixture f;
        PlayerState::SetSawNumLev(c.sawNumLev);
        LevelData::Reset();
        const BotShopper::Choice choice = BotShopper::Choose(c.money, c.power, c.needed);
        if (c.key) {
            ASSERT_TRUE(choice.key) << c.what;
            EXPECT_EQ(*choice.key, c.key) << c.what;
            EXPECT_LE(static_cast<float>(choice.price), c.money) << c.what;
        } else {
            EXPECT_FALSE(choice.key) << c.what;
        }
    }
}

}  // namespace
