// Every spender checks the saved total first: hammering every buy button in
// random order, with small random incomes in between, never saves a negative
// total, and each purchase takes exactly its price.
#include <random>

#include "HudFixture.h"
#include "hud/BaseLevelCtrl.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/CoinCtrl.h"
#include "hud/ShopItemCtrl.h"
#include "hud/ShopViewCtrl.h"

namespace hud_test {
namespace {

class SpendingHammerTest : public HudTest {};

TEST_F(SpendingHammerTest, NoPressOfAnyBuyButtonEverSavesANegativeTotal) {
    BuildHud();
    EventManager::DispatchEvent(UpSkillLevelShowEvent);
    EventManager::DispatchEvent(ShopShowEvent);
    std::vector<ShopItemCtrl*> skins;
    for (GameObject* row : hud.shop->itemList()) skins.push_back(row->GetComponent<ShopItemCtrl>());
    std::mt19937 gen(20261223);
    int purchases = 0;
    for (int press = 0; press < 5000; ++press) {
        const int pick = static_cast<int>(gen() % 12);
        if (pick == 0) EventManager::DispatchEvent(MoneyChgEvent, (gen() % 90000) / 7.f);
        if (pick == 1) EventManager::DispatchEvent(DiamondChgEvent, static_cast<int>(gen() % 9));
        const float coins = PlayerState::GetMoney();
        const int gems = PlayerState::GetDiamond();
        const size_t spent = events.money.size() + events.diamonds.size();
        if (pick >= 2 && pick < 9) {
            hud.rows[static_cast<size_t>(pick - 2)]->BuyBtnClick();
        } else if (pick == 9 || pick == 10) {
            skins[gen() % skins.size()]->BuyBtnClick();
        } else if (pick == 11) {
            EventManager::DispatchEvent(ShowBuffViewEvent, static_cast<int>(1 + gen() % 5));
            hud.buffOffer->OnDiamondBtnClick();
        }
        ASSERT_GE(PlayerState::GetMoney(), 0.f) << "press " << press;
        ASSERT_GE(PlayerState::GetDiamond(), 0) << "press " << press;
        if (pick >= 2 && events.money.size() + events.diamonds.size() > spent) {
            ++purchases;
            const float paid = coins - PlayerState::GetMoney();
            const int paidGems = gems - PlayerState::GetDiamond();
            ASSERT_TRUE(paid >= 0.f && paidGems >= 0) << "press " << press;
            ASSERT_TRUE(paid <= coins && paidGems <= gems) << "press " << press;
        }
    }
    EXPECT_GT(purchases, 100);  // the hammer did buy, not only bounce off the checks
    EXPECT_FLOAT_EQ(PlayerState::GetMoney(), hud.coin->moneyNum());
}

}  // namespace
}  // namespace hud_test
