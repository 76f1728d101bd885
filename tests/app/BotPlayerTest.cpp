#include <gtest/gtest.h>

#include <fstream>

#include "app/BotFixture.h"
#include "app/bot/BotPlayer.h"
#include "app/bot/BotReach.h"
#include "car/BuildingTouchCtrl.h"
#include "core/PlayerState.h"
#include "level/DropCtrl.h"
#include "level/LevlProCtrl.h"

namespace {

// From a fresh start on map 1, through the touch input alone: the car goes
// through a gate, cuts grass, fills its load and sells it for coins. Without
// videos: an endless-load boost would let the second star's 500 coins (3000
// cuts) come before any sale.
TEST(BotPlayerTest, HarvestsAndSellsItsFirstLoad) {
    BotFixture f;
    BotPlayer bot(*f.session, {.noAds = true});
    bool wentToSell = false;
    while (f.scene().time() < 400.0 && PlayerState::GetMoney() <= 0.f) {
        bot.Think();
        wentToSell |= bot.goal() == BotGoal::Sell;
        f.session->StepFrames(1);
    }
    EXPECT_TRUE(wentToSell);
    EXPECT_GT(PlayerState::GetMoney(), 0.f);
    EXPECT_GT(f.session->farm().progress->nowNum(), 600);  // a full load is 200 bales of 800 tufts
}

// A buff pickup only opens a video offer: the bot that never watches one lets
// the pickups that show up beside it spin, and the one that does goes for them.
TEST(BotPlayerTest, ChasesPickupsOnlyWhenItTakesVideos) {
    for (const bool noAds : {true, false}) {
        BotFixture f;
        BotPlayer bot(*f.session, {.noAds = noAds});
        const DropCtrl& drops = *f.session->farm().yard.drops;
        bool shown = false, chased = false;
        while (f.scene().time() < 150.0) {
            bot.Think();
            shown |= drops.state() == 2;
            chased |= bot.goal() == BotGoal::Pickup;
            f.session->StepFrames(1);
        }
        EXPECT_TRUE(shown) << noAds;
        EXPECT_EQ(chased, !noAds) << noAds;
    }
}

// A map of our own whose cell (1, 2) stands alone behind holes: the reach check
// names it and reaches the other cells.
TEST(BotReachTest, NamesTheCellThatCannotBeReached) {
    TempFolder assets("hayfield-bot-reach");
    assets.Write("LevelData/1.json", R"({"h": 3, "info": "1,1,1,0,1,0,0,0,1"})");
    BotFixture f(assets.path());
    BotReach reach(*f.session);
    const auto result = reach.Run([&f](bool) { f.session->StepFrames(1); }, 1, 1);
    const auto& map1 = result.at("1");
    EXPECT_EQ(map1.at("cells"), 5);
    EXPECT_EQ(map1.at("reached"), 4);
    EXPECT_EQ(map1.at("unreached"), nlohmann::ordered_json::parse("[[2, 2]]"));
}

// Grass left only where no gate leads: once the reachable cells are cut and
// sold the bot can do nothing more, and it ends the run saying so instead of
// circling for ever.
TEST(BotPlayerTest, GivesUpWhenNothingMoves) {
    TempFolder assets("hayfield-bot-giveup");
    assets.Write("LevelData/1.json", R"({"h": 3, "info": "1,1,1,0,1,0,0,0,1"})");
    BotFixture f(assets.path());
    BotPlayer bot(*f.session, {.noAds = true});
    while (f.scene().time() < 3000.0 && !bot.done()) {
        bot.Think();
        f.session->StepFrames(1);
    }
    EXPECT_TRUE(bot.done());
    EXPECT_NE(bot.gaveUp().find("map 1"), std::string::npos) << bot.gaveUp();
    EXPECT_GT(f.session->farm().map->StandingTuftCount(), 0);  // the cell behind the holes
}

}  // namespace
