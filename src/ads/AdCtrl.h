// The one gateway to the native advertising layer, and the game's whole ad policy.
//
// Components ask for ads here; the bridge decides what is dropped (no host
// activity, audit mode, a blocked region, the minimum intervals) and calls the
// surviving requests by method name on the host activity. The native layer's
// reports come back through VideoAdCtrl, which forwards them here.
//
//   AdCtrl::Configure(&host, &clock, &scene.log());   // once per run, after Reset()
//   AdCtrl::GameStartInit();                          // native start-up report
//   AdCtrl::showVideoAd([] { PlayerState::SetSawNumLev(...); });
//   AdCtrl::viewShowNativeInsert(&shopView, false);   // a view just opened
//
// While a rewarded video plays (from the request until the native layer reports
// it watched, failed or closed) no other ad is put over it: the banner waits,
// insert images, big ads and interstitials are refused. While a video or a held
// interstitial covers the game (coversGame()) the reward box offer waits and is
// made again, with every check, once the cover is gone.
//
// Time stamps are wall-clock milliseconds (IWallClock); 0 means never.
// Everything runs on the frame thread. Reset() forgets every flag, stamp and
// binding so that no state leaks between tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameObject;
class IHostActivity;
class IWallClock;
class Log;

class AdCtrl {
  public:
    using RewardFun = std::function<void()>;

    // `host` is what GameStartInit() takes (nullptr or unavailable: requests stay dropped);
    // `clock` gives the time stamps; `log` takes the diagnostic lines.
    static void Configure(IHostActivity* host, IWallClock* clock, Log* log);
    static void Reset();

    static void GameStartInit();
    static void SetBoxShowTime();

    static void showVideoAd(RewardFun outFun_);
    static void doVideoAdCallBack();
    // The native layer reports that an ad failed to load: a video that was asked for ends.
    static void doVideoFailCallBack();

    static void showNativeBanner();
    static void hideNativeBanner();
    static void showNativeBigAd();
    static void hideNativeBigAd();
    static bool showNativeInter(bool stand_);
    // Called right after `objView_` was made visible: interstitial, else a big ad over it.
    static void viewShowNativeInsert(GameObject* objView_, bool stand_);
    // Called after a view closed: may raise "OpenBoxViewEvent".
    static void showBoxRewardView();
    static void doHideNativeCallBack(const std::string& type_);

    static void showAgreetment();
    // True when the request went to the native layer.
    static bool showInsertImg();
    // Takes down the insert image the reward box view asked for (the view closed).
    static void hideInsertImg();

    static int64_t GetTimeStamp();

    // Read-only state for the automation report ("ads") and tests.
    static bool host() { return _currentActivity != nullptr; }
    static bool isBannerShow() { return _isBannerShow; }
    static bool isBigLetBannerHide() { return _isBigLetBannerHide; }
    static bool isAdStand() { return _isAdStand; }
    static bool pendingVideo() { return static_cast<bool>(_videoOutFun); }
    static bool isVideoShow() { return _isVideoShow; }
    // A rewarded video or a held interstitial is over the game: no view is to open under it.
    static bool coversGame() { return _isVideoShow || _isAdStand; }
    static bool boxOfferWaits() { return _boxOfferWaits; }
    static int64_t lastNativeInsertTime() { return _lastNativeInsertTime; }
    static int64_t lastNativeBigTime() { return _lastNativeBigTime; }
    static int64_t lastRewardViewTime() { return _lastRewardViewTime; }
    static GameObject* nowShowAdView() { return _nowShowAdView; }

  private:
    static void ShowBigAdOverClaimedView();
    static void VideoEnded();
    static void AfterCoverEnds();  // what waited for the game to be uncovered
    static bool AdsBlocked();      // audit mode or blocked region
    static void CallHost(const std::string& method, const std::vector<std::string>& args = {});
    static void WriteLog(const std::string& line);

    inline static IHostActivity* _host = nullptr;  // what the platform offers at start-up
    inline static IWallClock* _clock = nullptr;
    inline static Log* _log = nullptr;

    inline static IHostActivity* _currentActivity = nullptr;
    inline static RewardFun _videoOutFun;
    inline static int64_t _lastNativeInsertTime = 0;  // ms, last interstitial reported closed
    inline static int64_t _lastNativeBigTime = 0;     // ms, last big ad requested
    inline static int64_t _lastRewardViewTime = 0;    // ms, native start-up or last box close
    inline static bool _isBannerShow = false;
    inline static bool _isBigLetBannerHide = false;
    inline static bool _isAdStand = false;
    inline static GameObject* _nowShowAdView = nullptr;
    inline static bool _isVideoShow = false;    // a rewarded video was asked for and has not ended
    inline static bool _bannerWaits = false;    // the banner is to come back once the video ends
    inline static bool _boxOfferWaits = false;  // the reward box offer waits for the cover to go
};
