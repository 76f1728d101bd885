#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/desktop/DesktopAdLayer.h"
#include "platform/services/NativeCallbacks.h"
#include "platform/services/WallClock.h"

namespace {

// Time stands still until a test changes ms, so delays can be checked to the millisecond.
struct ManualClock final : IWallClock {
    int64_t ms = 1'000'000;
    int64_t NowMs() const override { return ms; }
};

// The desktop layer with a receiver that writes down every report it gets.
struct DesktopAds {
    explicit DesktopAds(DesktopAdOptions options = {}) : ads(clock, callbacks, options) {
        for (const char* m :
             {kAdInitCallBack, kVideoOverCallBack, kNativeHideCallBack, kOnErrorBack})
            callbacks.Register("VideoAdCtrl", m, [this, m](const std::string& arg) {
                // An empty argument leaves the bare method name, as in "AdInitCallBack"; "big"
                // gives "NativeHideCallBack:big".
                reports.push_back(arg.empty() ? m : std::string(m) + ":" + arg);
            });
    }
    // Advances the clock and runs one frame's Update and delivery.
    std::vector<std::string> After(int64_t ms) {
        clock.ms += ms;
        // Update comes before Deliver so that a report posted at the new time arrives in the same
        // frame; swapped, it would turn up one After later.
        ads.Update();
        callbacks.Deliver(log);
        auto out = reports;
        // Clearing makes each After return only what came since the one before, so tests can
        // compare the whole list.
        reports.clear();
        return out;
    }
    // The pointer leads into overlays and is good only until the next Shown call, which replaces
    // that list. It is a snapshot: later taps or frames do not show in it. Returns nullptr when no
    // ad of that kind is up.
    const AdOverlay* Shown(AdOverlayKind kind) {
        overlays = ads.Overlays();
        for (const auto& o : overlays)
            if (o.kind == kind) return &o;
        return nullptr;
    }
    // Centre of an area, for Tap.
    static std::pair<float, float> Centre(const AdRect& r) {
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    ManualClock clock;
    NativeCallbacks callbacks;
    Log log;
    // Has to stay declared after clock and callbacks, because members are constructed in
    // declaration order and this one is built from both.
    DesktopAdLayer ads;
    std::vector<std::string> reports;
    std::vector<AdOverlay> overlays;
};

using Reports = std::vector<std::string>;

TEST(DesktopAdLayer, StartsShortlyAfterLaunchOnce) {
    DesktopAds d({.initDelayMs = 800});
    EXPECT_EQ(d.After(799), Reports{});
    // 799 + 1 reaches the delay of 800 exactly, so the start is due at the limit and not one
    // millisecond past it.
    EXPECT_EQ(d.After(1), Reports{"AdInitCallBack"});
    EXPECT_EQ(d.After(10'000), Reports{});
}

TEST(DesktopAdLayer, RewardedVideoCountsDownAndPaysOnlyWhenWatchedToTheEnd) {
    DesktopAds d({.initDelayMs = 0, .videoLengthMs = 3000});
    d.After(0);
    d.ads.Call("showVideoAd", {});
    d.ads.Call("showVideoAd", {});  // a second request while it plays changes nothing
    ASSERT_NE(d.Shown(AdOverlayKind::RewardedVideo), nullptr);
    EXPECT_EQ(d.Shown(AdOverlayKind::RewardedVideo)->countdownSeconds, 3);
    EXPECT_EQ(d.After(2001), Reports{});
    // The countdown rounds up: 3000 - 2001 leaves 999 ms, which still shows as 1.
    EXPECT_EQ(d.Shown(AdOverlayKind::RewardedVideo)->countdownSeconds, 1);
    EXPECT_EQ(d.After(999), Reports{"VideoOverCallBack"});
    EXPECT_EQ(d.Shown(AdOverlayKind::RewardedVideo), nullptr);

    d.ads.Call("showVideoAd", {});
    // Centre returns plain numbers, so x and y stay usable after later Shown calls replace the
    // overlay they came from.
    auto [x, y] = DesktopAds::Centre(d.Shown(AdOverlayKind::RewardedVideo)->skipArea);
    EXPECT_TRUE(d.ads.Tap(x, y));
    EXPECT_EQ(d.Shown(AdOverlayKind::RewardedVideo), nullptr);
    EXPECT_EQ(d.After(0), Reports{"NativeHideCallBack:video"});  // skipped: closed, no reward
    // Goes well past the 3000 ms length to prove that a skipped video does not finish later and
    // pay after all.
    EXPECT_EQ(d.After(5000), Reports{});
}

TEST(DesktopAdLayer, FailingVideoReportsAnErrorAndShowsNothing) {
    // A rate of 1 makes the request fail, but the error is due only once the 200 ms of loading are
    // over: nothing at 199, the report at 200.
    DesktopAds always({.initDelayMs = 0, .videoLoadMs = 200, .videoFailRate = 1.f});
    always.After(0);
    always.ads.Call("showVideoAd", {});
    EXPECT_EQ(always.Shown(AdOverlayKind::RewardedVideo), nullptr);
    EXPECT_EQ(always.After(199), Reports{});
    EXPECT_EQ(always.After(1), Reports{"OnErrorBack"});

    DesktopAds once({.initDelayMs = 0, .videoLengthMs = 100, .videoLoadMs = 0});
    once.After(0);
    // Applies to one request only: the first call fails, the second plays its 100 ms to the end.
    once.ads.FailNextVideo();
    once.ads.Call("showVideoAd", {});
    EXPECT_EQ(once.After(0), Reports{"OnErrorBack"});
    once.ads.Call("showVideoAd", {});
    EXPECT_EQ(once.After(100), Reports{"VideoOverCallBack"});
}

TEST(DesktopAdLayer, InterstitialCloseButtonWaitsForItsDelayAndReportsTheClose) {
    DesktopAds d({.initDelayMs = 0});
    d.After(0);
    // The three texts are the close button's delay in milliseconds, whether it pulses, and its
    // size in thousandths: 2000 turns the usual width of 0.07 into 0.14.
    d.ads.Call("showNativeInterAd222", {"1500", "True", "2000"});
    const AdOverlay* inter = d.Shown(AdOverlayKind::Interstitial);
    ASSERT_NE(inter, nullptr);
    EXPECT_FALSE(inter->closeButton);
    EXPECT_TRUE(inter->closePulses);
    // Copied because inter dangles as soon as Shown is called again below.
    const AdRect close = inter->closeArea;
    EXPECT_FLOAT_EQ(close.w, 0.14f);  // btnScale 2000: twice the usual button
    auto [x, y] = DesktopAds::Centre(close);
    EXPECT_TRUE(d.ads.Tap(x, y));  // the ad takes the click, but there is no button yet
    // No close report may come from the early tap, and 1499 is one short of the 1500 ms delay.
    EXPECT_EQ(d.After(1499), Reports{});
    ASSERT_NE(d.Shown(AdOverlayKind::Interstitial), nullptr);

    d.After(1);
    EXPECT_TRUE(d.Shown(AdOverlayKind::Interstitial)->closeButton);
    EXPECT_TRUE(d.ads.Tap(x, y));
    EXPECT_EQ(d.After(0), Reports{"NativeHideCallBack:interstitial"});
    EXPECT_FALSE(d.ads.Tap(x, y));  // nothing left over the game
}

TEST(DesktopAdLayer, ConfigurationTextsThatAreNoNumbersFallBack) {
    DesktopAds d({.initDelayMs = 0});
    d.ads.Call("showNativeInterAd222", {"", "False", "abc"});
    const AdOverlay* inter = d.Shown(AdOverlayKind::Interstitial);
    ASSERT_NE(inter, nullptr);
    // An empty delay counts as none, so the button is there at once without any time passing.
    EXPECT_TRUE(inter->closeButton);
    EXPECT_FALSE(inter->closePulses);
    // "abc" is treated like a scale of 1000, which gives the plain width of 0.07.
    EXPECT_FLOAT_EQ(inter->closeArea.w, 0.07f);
    d.ads.Call("showNativeInterAd222", {});  // missing arguments are no crash either
    EXPECT_NE(d.Shown(AdOverlayKind::Interstitial), nullptr);
}

TEST(DesktopAdLayer, EachAdThatGoesAwayReportsItsKind) {
    struct Case {
        const char* show;
        const char* hide;  // nullptr: closed with its close button
        AdOverlayKind kind;
        const char* report;
    };
    const Case cases[] = {
        {"showNativeBannerAd", "hideNativeBanner", AdOverlayKind::Banner,
         "NativeHideCallBack:small"},
        {"showNativeBigAd", "hideNativeBigAd", AdOverlayKind::BigPanel, "NativeHideCallBack:big"},
        {"showNativeBigAd", nullptr, AdOverlayKind::BigPanel, "NativeHideCallBack:big"},
        {"showInsertImg", nullptr, AdOverlayKind::InsertImage, "NativeHideCallBack:float"},
        {"showInsertImg", "hideInsertImg", AdOverlayKind::InsertImage, "NativeHideCallBack:float"},
        {"showAgreedmentView", nullptr, AdOverlayKind::Agreement, "NativeHideCallBack:null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show);
        DesktopAds d({.initDelayMs = 0});
        // Takes the init report out of the way, so that the comparison below sees only the report
        // of the ad going away.
        d.After(0);
        d.ads.Call(c.show, {});
        ASSERT_NE(d.Shown(c.kind), nullptr);
        if (c.hide) {
            d.ads.Call(c.hide, {});
        } else {
            auto [x, y] = DesktopAds::Centre(d.Shown(c.kind)->closeArea);
            EXPECT_TRUE(d.ads.Tap(x, y));
        }
        EXPECT_EQ(d.Shown(c.kind), nullptr);
        EXPECT_EQ(d.After(0), Reports{c.report});
        // Only rows with a hide method repeat it; for the others the check below proves that a
        // close is reported once.
        if (c.hide) d.ads.Call(c.hide, {});  // hiding what is not up reports nothing
        EXPECT_EQ(d.After(0), Reports{});
    }
}

TEST(DesktopAdLayer, AutoCloseEndsAdsThatWouldWaitForAPlayer) {
    DesktopAds d({.initDelayMs = 0, .autoCloseMs = 2000});
    d.After(0);
    // The waiting time counts from the moment the close button appears: 500 + 2000 = 2500 ms,
    // which the two steps of 2499 and 1 below meet exactly.
    d.ads.Call("showNativeInterAd222", {"500", "False", "1000"});
    d.ads.Call("showNativeBannerAd", {});
    EXPECT_EQ(d.After(2499), Reports{});
    EXPECT_EQ(d.After(1), Reports{"NativeHideCallBack:interstitial"});
    EXPECT_NE(d.Shown(AdOverlayKind::Banner), nullptr);  // the banner has no close button
}

TEST(DesktopAdLayer, RecordsEveryCallForTheAutomationRunner) {
    // No After is needed here: calls are recorded as they are made, before the layer has run a
    // frame.
    DesktopAds d;
    d.ads.Call("showNativeBannerAd", {});
    d.ads.Call("showNativeInterAd222", {"", "False", "1000"});
    EXPECT_EQ(d.ads.recorder().TakeCalls(),
              (std::vector<NativeCall>{{"showNativeBannerAd", {}},
                                       {"showNativeInterAd222", {"", "False", "1000"}}}));
}

}  // namespace
