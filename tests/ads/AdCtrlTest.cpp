// The ad bridge's policy against a recording native layer and the game-time
// clock: what is dropped, the three intervals, the banner bookkeeping, the car
// held by an interstitial, and the pending video reward.
#include <gtest/gtest.h>

#include <functional>

#include "AdsFixture.h"

namespace {

using Calls = std::vector<std::string>;

class AdCtrlTest : public AdsFixture {};

TEST_F(AdCtrlTest, WithoutAHostEveryRequestIsDroppedButAVideoRewardsAtOnce) {
    host.SetAvailable(false);
    AdCtrl::GameStartInit();
    EXPECT_FALSE(AdCtrl::host());
    int rewards = 0;
    AdCtrl::showVideoAd([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(AdCtrl::pendingVideo());
    AdCtrl::showNativeBanner();
    AdCtrl::showNativeBigAd();
    AdCtrl::hideNativeBigAd();
    EXPECT_FALSE(AdCtrl::showNativeInter(true));
    AdCtrl::showAgreetment();
    AdCtrl::showInsertImg();
    EXPECT_TRUE(host.AllCalls().empty());
    EXPECT_TRUE(LogHas("interOpenFail1------------"));
    EXPECT_TRUE(moveStates.empty());
}

TEST_F(AdCtrlTest, OnlyTheLastPendingVideoRewardRunsAndOnlyOnce) {
    AdCtrl::GameStartInit();
    int first = 0, second = 0;
    AdCtrl::doVideoAdCallBack();  // nothing pending: nothing happens
    AdCtrl::showVideoAd([&] { ++first; });
    AdCtrl::showVideoAd([&] { ++second; });
    EXPECT_EQ(Methods(), (Calls{"showVideoAd", "showVideoAd"}));
    EXPECT_TRUE(AdCtrl::pendingVideo());
    AdCtrl::doVideoAdCallBack();
    AdCtrl::doVideoAdCallBack();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(AdCtrl::pendingVideo());
    EXPECT_EQ(LogCount("show videoAd"), 2u);
}

TEST_F(AdCtrlTest, VideosAreRequestedInAuditModeAndBlockedRegionsToo) {
    Configure(R"({"inAudit": true})");
    StateData::cityblock = true;
    AdCtrl::GameStartInit();
    AdCtrl::showVideoAd([] {});
    EXPECT_EQ(Methods(), (Calls{"showVideoAd"}));
}

TEST_F(AdCtrlTest, InterstitialIntervalRunsFromTheReportedClose) {
    AdCtrl::GameStartInit();
    EXPECT_TRUE(AdCtrl::showNativeInter(false));  // the first of the run: no interval
    EXPECT_EQ(host.TakeCalls(),
              (std::vector<NativeCall>{{"showNativeInterAd222", {"", "", "1000"}}}));
    PassMs(50000);                                // long open: the interval has not started
    EXPECT_TRUE(AdCtrl::showNativeInter(false));  // not yet reported closed
    AdCtrl::doHideNativeCallBack("interstitial");
    const int64_t closed = AdCtrl::lastNativeInsertTime();
    EXPECT_EQ(closed, clock.NowMs());
    PassMs(29999);
    EXPECT_FALSE(AdCtrl::showNativeInter(false));
    EXPECT_TRUE(LogHas("interOpenFail3------------" + std::to_string(closed)));
    PassMs(1);
    EXPECT_TRUE(AdCtrl::showNativeInter(false));
    EXPECT_EQ(Methods(), (Calls{"showNativeInterAd222", "showNativeInterAd222"}));
}

TEST_F(AdCtrlTest, InterstitialTakesItsThreeTextsFromTheConfiguration) {
    Configure(R"({"delayShowTime": 1500, "canBtnAni": true, "btnScale": 900,
                  "nativeInsertDelayTime": 5000})");
    AdCtrl::GameStartInit();
    ASSERT_TRUE(AdCtrl::showNativeInter(false));
    EXPECT_EQ(host.TakeCalls(),
              (std::vector<NativeCall>{{"showNativeInterAd222", {"1500", "True", "900"}}}));
    AdCtrl::doHideNativeCallBack("interstitial");
    PassMs(4999);
    EXPECT_FALSE(AdCtrl::showNativeInter(false));
    PassMs(1);
    EXPECT_TRUE(AdCtrl::showNativeInter(false));
}

TEST_F(AdCtrlTest, FreezingInterstitialHoldsTheCarUntilItsCloseIsReported) {
    AdCtrl::GameStartInit();
    ASSERT_TRUE(AdCtrl::showNativeInter(true));
    EXPECT_EQ(moveStates, (std::vector<bool>{false}));
    EXPECT_TRUE(AdCtrl::isAdStand());
    EXPECT_FALSE(AdCtrl::showNativeInter(true));
    EXPECT_TRUE(LogHas("interOpenFail2------------False--------------True"));
    AdCtrl::doHideNativeCallBack("big");  // another kind closing releases nothing
    EXPECT_TRUE(AdCtrl::isAdStand());
    AdCtrl::doHideNativeCallBack("interstitial");
    EXPECT_EQ(moveStates, (std::vector<bool>{false, true}));
    EXPECT_FALSE(AdCtrl::isAdStand());
}

TEST_F(AdCtrlTest, FirstCloseOfTheLoadingScreenKeepsTheCarHeld) {
    // The loading screen lets the car drive, then asks for the first interstitial:
    // the car's last word is "hold" until the interstitial is reported closed.
    AdCtrl::GameStartInit();
    EventManager::DispatchEvent(MoveStateEvent, true);
    ASSERT_TRUE(AdCtrl::showNativeInter(true));
    EXPECT_EQ(moveStates.back(), false);
    AdCtrl::doHideNativeCallBack("interstitial");
    EXPECT_EQ(moveStates.back(), true);
}

TEST_F(AdCtrlTest, OtherHideReportsChangeNothingButTheLog) {
    AdCtrl::GameStartInit();
    AdCtrl::showNativeInter(true);
    host.TakeCalls();
    for (const char* kind : {"small", "big", "float", "null", "whatever"}) {
        AdCtrl::doHideNativeCallBack(kind);
        EXPECT_TRUE(LogHas(std::string("HideNativeCallBack ------------------") + kind));
    }
    EXPECT_TRUE(AdCtrl::isAdStand());
    EXPECT_EQ(AdCtrl::lastNativeInsertTime(), 0);
    EXPECT_TRUE(host.TakeCalls().empty());
    EXPECT_EQ(moveStates.size(), 1u);
}

TEST_F(AdCtrlTest, BigAdIntervalAndTheBannerItTakesDown) {
    AdCtrl::GameStartInit();
    AdCtrl::showNativeBanner();
    AdCtrl::showNativeBigAd();
    EXPECT_EQ(Methods(), (Calls{"showNativeBannerAd", "showNativeBigAd", "hideNativeBanner"}));
    EXPECT_FALSE(AdCtrl::isBannerShow());
    EXPECT_TRUE(AdCtrl::isBigLetBannerHide());
    PassMs(29999);
    AdCtrl::showNativeBigAd();  // within the interval: silently dropped
    EXPECT_TRUE(host.TakeCalls().empty());
    EXPECT_FALSE(AdCtrl::isBannerShow());
    EXPECT_TRUE(AdCtrl::isBigLetBannerHide());
    AdCtrl::hideNativeBigAd();  // the banner comes back with the big ad's hide
    EXPECT_EQ(Methods(), (Calls{"hideNativeBigAd", "showNativeBannerAd"}));
    EXPECT_TRUE(AdCtrl::isBannerShow());
    EXPECT_FALSE(AdCtrl::isBigLetBannerHide());
    PassMs(1);
    AdCtrl::showNativeBigAd();
    EXPECT_EQ(Methods(), (Calls{"showNativeBigAd", "hideNativeBanner"}));
}

struct BlockCase {
    const char* name;
    const char* config;
    bool cityblock;
};

class AdBlockTest : public AdCtrlTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(AdBlockTest, ViewOpenedWhileBlockedGetsABigAdInsteadOfTheInterstitial) {
    Configure(GetParam().config);
    StateData::cityblock = GetParam().cityblock;
    AdCtrl::GameStartInit();
    AdCtrl::showNativeBanner();
    GameObject* shop = scene.CreateObject("ShopView");
    AdCtrl::viewShowNativeInsert(shop, false);
    // Banner requests are dropped; the big ad is not.
    EXPECT_EQ(Methods(), (Calls{"showNativeBigAd"}));
    EXPECT_TRUE(LogHas(std::string("interOpenFail2------------") +
                       (GetParam().cityblock ? "True" : "False") + "--------------False"));
    EXPECT_EQ(AdCtrl::nowShowAdView(), nullptr);
    AdCtrl::showBoxRewardView();  // never offered while blocked
    PassMs(60000);
    AdCtrl::showBoxRewardView();
    EXPECT_EQ(boxOffers, 0);
    EXPECT_EQ(Methods(), (Calls{"hideNativeBigAd", "hideNativeBigAd"}));
}

INSTANTIATE_TEST_SUITE_P(, AdBlockTest,
                         ::testing::Values(BlockCase{"Audit", R"({"inAudit": true})", false},
                                           BlockCase{"BlockedRegion", "{}", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdCtrlTest, ViewGetsItsBigAdWhenTheInterstitialClosesIfStillOpen) {
    AdCtrl::GameStartInit();
    GameObject* panel = scene.CreateObject("UpgradeView");
    AdCtrl::viewShowNativeInsert(panel, false);
    EXPECT_EQ(Methods(), (Calls{"hideNativeBanner", "showNativeInterAd222"}));
    EXPECT_EQ(AdCtrl::nowShowAdView(), panel);
    AdCtrl::doHideNativeCallBack("interstitial");
    EXPECT_EQ(Methods(), (Calls{"showNativeBigAd"}));
    EXPECT_EQ(AdCtrl::nowShowAdView(), nullptr);

    PassMs(30000);  // both intervals over
    AdCtrl::viewShowNativeInsert(panel, false);
    panel->SetActive(false);  // closed before the interstitial
    AdCtrl::doHideNativeCallBack("interstitial");
    EXPECT_EQ(Methods(), (Calls{"hideNativeBanner", "showNativeInterAd222"}));
}

TEST_F(AdCtrlTest, RewardBoxIsOfferedOnceTheIntervalSinceStartUpHasPassed) {
    AdCtrl::showBoxRewardView();  // before the native start-up: never
    EXPECT_TRUE(LogHas("boxOpenFail3------------0"));
    PassMs(40000);
    AdCtrl::GameStartInit();
    EXPECT_TRUE(LogHas("nowBoxTime------------" + std::to_string(clock.NowMs())));
    PassMs(29999);
    AdCtrl::showBoxRewardView();
    EXPECT_EQ(boxOffers, 0);
    EXPECT_EQ(Methods(), (Calls{"hideNativeBigAd"}));
    PassMs(1);
    AdCtrl::showBoxRewardView();
    EXPECT_EQ(boxOffers, 1);
    EXPECT_TRUE(host.TakeCalls().empty());  // the big ad stays up under the offer
    PlayerState::isInBoxView = true;
    AdCtrl::showBoxRewardView();
    EXPECT_EQ(boxOffers, 1);
    EXPECT_TRUE(LogHas("boxOpenFail1------------"));
    PlayerState::isInBoxView = false;
    AdCtrl::SetBoxShowTime();  // the box view closed: the interval starts again
    AdCtrl::showBoxRewardView();
    EXPECT_EQ(boxOffers, 1);
}

// A rewarded video ends in one of three reports; until then the reward box offer
// waits, and nothing else is put over the video.
TEST_F(AdCtrlTest, WhileAVideoPlaysTheBoxOfferWaitsAndNoAdGoesOverIt) {
    struct End {
        const char* name;
        std::function<void()> report;
        bool granted;
    };
    const End ends[] = {
        {"watched", [] { AdCtrl::doVideoAdCallBack(); }, true},
        {"failed", [] { AdCtrl::doVideoFailCallBack(); }, false},
        {"skipped", [] { AdCtrl::doHideNativeCallBack("video"); }, false},
    };
    AdCtrl::GameStartInit();
    AdCtrl::showNativeBanner();
    for (const End& e : ends) {
        SCOPED_TRACE(e.name);
        PassMs(40000);              // every interval over
        AdCtrl::showNativeBigAd();  // a view's big ad takes the banner down
        host.TakeCalls();
        int rewards = 0;
        AdCtrl::showVideoAd([&rewards] { ++rewards; });
        EXPECT_TRUE(AdCtrl::isVideoShow() && AdCtrl::coversGame());
        AdCtrl::showBoxRewardView();  // a view closed under the video
        AdCtrl::doHideNativeCallBack("big");
        EXPECT_FALSE(AdCtrl::showInsertImg());
        AdCtrl::showNativeBigAd();
        EXPECT_FALSE(AdCtrl::showNativeInter(true));
        EXPECT_EQ(boxOffers, 0);
        // The closed view's big ad went; the banner it took down waits for the video.
        EXPECT_EQ(Methods(), (Calls{"showVideoAd", "hideNativeBigAd"}));
        EXPECT_FALSE(AdCtrl::isBannerShow());
        EXPECT_TRUE(AdCtrl::boxOfferWaits());

        e.report();
        EXPECT_FALSE(AdCtrl::isVideoShow());
        EXPECT_EQ(rewards, e.granted ? 1 : 0);
        EXPECT_EQ(boxOffers, 1) << "the offer comes once the video has ended";
        EXPECT_FALSE(AdCtrl::boxOfferWaits());
        EXPECT_EQ(Methods(), (Calls{"showNativeBannerAd"}));
        boxOffers = 0;
    }
    EXPECT_TRUE(LogHas("insertImgFail------------video"));
    EXPECT_TRUE(LogHas("interOpenFail4------------video"));
}

TEST_F(AdCtrlTest, TheBoxOfferMadeUnderAVideoIsCheckedAgainWhenItEnds) {
    AdCtrl::GameStartInit();
    PassMs(40000);
    AdCtrl::showVideoAd([] {});
    AdCtrl::showBoxRewardView();
    PlayerState::isInBoxView = true;  // the box view opened meanwhile
    AdCtrl::doVideoAdCallBack();
    EXPECT_EQ(boxOffers, 0);
    EXPECT_TRUE(LogHas("boxOpenFail1------------"));
    PlayerState::isInBoxView = false;

    // Under a held interstitial the offer waits as well, for its close.
    ASSERT_TRUE(AdCtrl::showNativeInter(true));
    AdCtrl::showBoxRewardView();
    EXPECT_EQ(boxOffers, 0);
    AdCtrl::doHideNativeCallBack("interstitial");
    EXPECT_EQ(boxOffers, 1);
}

TEST_F(AdCtrlTest, AgreementAndInsertImageNeedTheHost) {
    AdCtrl::showAgreetment();
    AdCtrl::showInsertImg();
    AdCtrl::hideInsertImg();
    EXPECT_TRUE(host.AllCalls().empty());
    AdCtrl::GameStartInit();
    AdCtrl::showAgreetment();
    AdCtrl::showInsertImg();
    AdCtrl::hideInsertImg();
    EXPECT_EQ(Methods(), (Calls{"showAgreedmentView", "showInsertImg", "hideInsertImg"}));
}

}  // namespace
