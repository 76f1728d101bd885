// When arriving at the sale zone offers the double sale: the load share, audit
// mode, the bonus already on, and the least time between two offers, with the
// configuration's members and their defaults.
#include <gtest/gtest.h>

#include "CarTestFixture.h"
#include "car/DoubleSaleTrigger.h"
#include "core/HttpCtrl.h"
#include "core/StateData.h"

namespace {

class DoubleSaleTriggerTest : public CarTestFixture {
  protected:
    void TearDown() override {
        HttpCtrl::Reset();
        StateData::Reset();
        CarTestFixture::TearDown();
    }
};

TEST_F(DoubleSaleTriggerTest, HalfALoadOffersOnceEveryThreeMinutesByDefault) {
    DoubleSaleTrigger trigger;
    EXPECT_FALSE(trigger.Offer(99, 200, 10.0)) << "less than half a load";
    EXPECT_TRUE(trigger.Offer(100, 200, 10.0));
    EXPECT_FALSE(trigger.Offer(200, 200, 189.9)) << "within three minutes of the last";
    EXPECT_TRUE(trigger.Offer(200, 200, 190.0));
    EXPECT_FALSE(trigger.Offer(0, 0, 1000.0)) << "no capacity";
    PlayerState::doubleSaleBuff = true;
    EXPECT_FALSE(trigger.Offer(200, 200, 1000.0)) << "the bonus is already on";
}

TEST_F(DoubleSaleTriggerTest, TheConfigurationSetsTheShareAndTheWaitAndAuditModeHidesIt) {
    const struct {
        const char* config;
        int load;
        double secondOfferAt;  // game seconds after the first
        bool first, second;
    } cases[] = {
        {R"({"doubleSaleLoadPercent": 25, "doubleSaleDelayTime": 60000})", 50, 60.0, true, true},
        {R"({"doubleSaleLoadPercent": 25, "doubleSaleDelayTime": 60000})", 49, 60.0, false, true},
        {R"({"doubleSaleLoadPercent": 0})", 99, 200.0, false, true},  // out of range: 50
        {R"({"inAudit": true})", 200, 200.0, false, false},
    };
    for (const auto& c : cases) {
        StateData::Reset();
        ASSERT_TRUE(HttpCtrl::TakeJsonBody(c.config)) << c.config;
        DoubleSaleTrigger trigger;
        EXPECT_EQ(trigger.Offer(c.load, 200, 0.0), c.first) << c.config;
        EXPECT_EQ(trigger.Offer(200, 200, c.secondOfferAt), c.second) << c.config;
    }
}

}  // namespace
