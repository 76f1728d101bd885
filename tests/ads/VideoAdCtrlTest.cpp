// The receiver of native reports, reached by name through the frame loop's
// delivery: the banner once all three start-up reports are in, in any order;
// the video reward, the failure tip, the hide report and the agreement button.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "AdsFixture.h"
#include "ads/AgreenmentCtrl.h"
#include "ads/VideoAdCtrl.h"
#include "platform/services/NativeCallbacks.h"
#include "scene/AdsReceiverPrefab.h"
#include "scene/FarmScene.h"

namespace {

// Drives the native report path end to end: a posted report waits in the callback queue, a frame
// delivers it by object and method name, and the receiver's reaction shows up in the recording
// host, the tips or the car's move states.
class VideoAdCtrlTest : public AdsFixture {
  protected:
    void SetUp() override {
        // The base set-up binds the ad services and the move-state probe first. The poller then
        // makes each scene step deliver what was posted, so a test has to step before it checks.
        AdsFixture::SetUp();
        scene.AddFramePoller([this] { callbacks.Deliver(scene.log()); });
        ads = MakeAdsReceiverPrefab(scene, nullptr, callbacks);
        EventManager::AddEvent<std::string>(
            "ShowTipsEvent", this, "tip",
            std::function<void(std::string)>([this](std::string t) { tips.push_back(t); }));
    }
    // Posts a report as the native layer does and lets one frame deliver it.
    void Native(const char* method, const std::string& arg = "") {
        callbacks.Post(kAdReceiverObject, method, arg);
        scene.Step(Scene::kHeadlessFrame);
    }
    // Only the native report travels through the queue and a frame. The other two are fed to
    // HttpCtrl as response bodies, so they take effect without a step.
    void Report(const std::string& which) {
        if (which == "config")
            HttpCtrl::TakeJsonBody("{}");
        else if (which == "region")
            HttpCtrl::TakeCityBody(R"({"cityBlock": false})");
        else
            Native(kAdInitCallBack);
    }
    // Counts over everything recorded so far, so a test that reuses the host compares with an
    // earlier count.
    size_t BannerCalls() const {
        const auto& all = host.AllCalls();
        return std::count_if(all.begin(), all.end(),
                             [](const NativeCall& c) { return c.method == "showNativeBannerAd"; });
    }

    NativeCallbacks callbacks;
    AdsReceiverParts ads;
    std::vector<std::string> tips;
};

TEST_F(VideoAdCtrlTest, BannerIsRequestedWhenTheLastOfTheThreeReportsArrivesInAnyOrder) {
    // The names start in alphabetical order, which next_permutation needs to visit all 3! = 6
    // orders before it returns false; another start would skip some.
    std::array<std::string, 3> order{"config", "native", "region"};
    scene.Step(Scene::kHeadlessFrame);  // the receiver starts
    int orders = 0;
    do {
        SCOPED_TRACE(order[0] + "," + order[1] + "," + order[2]);
        // A fresh receiver per order: its flags only ever go from false to true.
        TearDown();
        SetUp();
        scene.Step(Scene::kHeadlessFrame);
        // The host outlives the repeated set-up, so earlier rounds' banner requests are still
        // counted here.
        const size_t before = BannerCalls();
        Report(order[0]);
        Report(order[1]);
        EXPECT_EQ(BannerCalls(), before);
        Report(order[2]);
        EXPECT_EQ(BannerCalls(), before + 1);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 6);
}

TEST_F(VideoAdCtrlTest, RepeatedStartUpReportAsksForTheBannerAgainAndRestartsTheBoxInterval) {
    scene.Step(Scene::kHeadlessFrame);
    Report("config");
    Report("region");
    Report("native");
    const int64_t firstStart = AdCtrl::lastRewardViewTime();
    PassMs(20000);
    Report("native");
    // The config and region reports still count, so the second native one is enough: one request
    // plus one makes 2.
    EXPECT_EQ(BannerCalls(), 2u);
    // In whole milliseconds, more than firstStart + 19999 means at least 20000 later.
    EXPECT_GT(AdCtrl::lastRewardViewTime(), firstStart + 20000 - 1);
}

TEST_F(VideoAdCtrlTest, StartUpReportBeforeTheReceiverStartsIsForgottenForTheBanner) {
    callbacks.Post(kAdReceiverObject, kAdInitCallBack, "");
    callbacks.Deliver(scene.log());  // before the first frame starts the receiver
    scene.Step(Scene::kHeadlessFrame);
    // The early report did start the bridge; only the receiver's own record of it is lost, so two
    // of three reports are in below and no banner is asked for.
    EXPECT_TRUE(AdCtrl::host());
    Report("config");
    Report("region");
    EXPECT_EQ(BannerCalls(), 0u);
}

TEST_F(VideoAdCtrlTest, VideoOverRunsThePendingRewardOnce) {
    scene.Step(Scene::kHeadlessFrame);
    Native(kAdInitCallBack);
    int rewards = 0;
    AdCtrl::showVideoAd([&] { ++rewards; });
    Native(kOnErrorBack);  // a failed load keeps the reward pending
    EXPECT_TRUE(AdCtrl::pendingVideo());
    Native(kVideoOverCallBack);
    // The first report used up the reward, so this one finds nothing pending and the count stays
    // at 1.
    Native(kVideoOverCallBack);
    EXPECT_EQ(rewards, 1);
}

TEST_F(VideoAdCtrlTest, EveryFailedAdShowsTheTip) {
    scene.Step(Scene::kHeadlessFrame);
    Native(kOnErrorBack);
    Native(kOnErrorBack);
    EXPECT_EQ(tips, (std::vector<std::string>(2, "广告拉取失败，请稍后重试！")));
}

TEST_F(VideoAdCtrlTest, InterstitialHideReportReleasesTheCarAndBigDoesNot) {
    scene.Step(Scene::kHeadlessFrame);
    Native(kAdInitCallBack);
    ASSERT_TRUE(AdCtrl::showNativeInter(true));
    Native(kNativeHideCallBack, "big");
    EXPECT_EQ(moveStates, (std::vector<bool>{false}));
    Native(kNativeHideCallBack, "interstitial");
    EXPECT_EQ(moveStates, (std::vector<bool>{false, true}));
}

TEST_F(VideoAdCtrlTest, UnknownReceiverOrMethodIsLoggedAndIgnored) {
    scene.Step(Scene::kHeadlessFrame);
    callbacks.Post("NoSuchObject", kVideoOverCallBack, "");
    callbacks.Post(kAdReceiverObject, "NoSuchMethod", "");
    Native(kOnErrorBack);  // delivery goes on after the two
    EXPECT_EQ(tips.size(), 1u);
    // A lower bound, because other lines may be logged besides those for the two bad posts.
    EXPECT_GE(scene.log().AllLines().size(), 2u);
}

TEST_F(VideoAdCtrlTest, AgreementButtonDoesNothingBeforeTheNativeStartUp) {
    scene.Step(Scene::kHeadlessFrame);
    ads.agreement->OpenAgreenmentView();
    EXPECT_TRUE(host.AllCalls().empty());
    Native(kAdInitCallBack);
    ads.agreement->OpenAgreenmentView();
    EXPECT_EQ(host.TakeCalls().back().method, "showAgreedmentView");
}

}  // namespace
