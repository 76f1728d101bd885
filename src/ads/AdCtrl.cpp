/*
 * Turns ad requests from the game into calls by name on the host activity, held back by static
 * flags and time stamps. A request passes its guards, writes a log line and leaves through
 * CallHost(). The native layer's reports come back through the three callback methods, which clear
 * the flags the requests set and let AfterCoverEnds() release what had to wait. Configure() has to
 * run before GameStartInit(), because only the latter makes the host current, and no call goes out
 * before that.
 */
#include "ads/AdCtrl.h"

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/StateData.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/HostActivity.h"
#include "platform/services/WallClock.h"

namespace {

const char* TrueFalse(bool on) {
    return on ? "True" : "False";
}

}  // namespace

void AdCtrl::Configure(IHostActivity* host, IWallClock* clock, Log* log) {
    _host = host;
    _clock = clock;
    _log = log;
}

// A reward still pending is dropped without being run.
void AdCtrl::Reset() {
    _host = nullptr;
    _clock = nullptr;
    _log = nullptr;
    _currentActivity = nullptr;
    _videoOutFun = nullptr;
    _lastNativeInsertTime = 0;
    _lastNativeBigTime = 0;
    _lastRewardViewTime = 0;
    _isBannerShow = false;
    _isBigLetBannerHide = false;
    _isAdStand = false;
    _nowShowAdView = nullptr;
    _isVideoShow = false;
    _bannerWaits = false;
    _boxOfferWaits = false;
}

void AdCtrl::GameStartInit() {
    _currentActivity = (_host && _host->available()) ? _host : nullptr;
    SetBoxShowTime();
}

// Restarts the waiting time of the reward box offer. GameStartInit() calls it too, so the first
// offer also comes only after the full delay.
void AdCtrl::SetBoxShowTime() {
    _lastRewardViewTime = GetTimeStamp();
    WriteLog("nowBoxTime------------" + std::to_string(_lastRewardViewTime));
}

void AdCtrl::showVideoAd(RewardFun outFun_) {
    if (!_currentActivity) {
        // No native layer to show a video: the reward is granted at once.
        if (outFun_) outFun_();
        return;
    }
    // Stored before the call goes out, so that a report raised during the call finds its reward. A
    // reward left over from a failed or closed video is replaced here.
    _videoOutFun = std::move(outFun_);
    _isVideoShow = true;
    WriteLog("show videoAd");
    CallHost("showVideoAd");
}

void AdCtrl::doVideoAdCallBack() {
    // The video is over before its reward runs, so what the reward opens is not held back.
    _isVideoShow = false;
    if (_videoOutFun) {
        // Cleared before running so that a second report, even one raised by the reward,
        // grants nothing more.
        RewardFun reward = std::move(_videoOutFun);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly for
        // pendingVideo() and the test above.
        _videoOutFun = nullptr;
        reward();
    }
    // If the reward has just started another video, the game is covered again and nothing is
    // released yet.
    AfterCoverEnds();
}

void AdCtrl::doVideoFailCallBack() {
    if (_isVideoShow) VideoEnded();  // the reward stays pending, as for any failed video
}

void AdCtrl::VideoEnded() {
    WriteLog("videoEnd------------");
    _isVideoShow = false;
    AfterCoverEnds();
}

void AdCtrl::AfterCoverEnds() {
    // The end of one cover may leave the other standing. A video that ends over a held
    // interstitial releases nothing; the interstitial's close report comes here again.
    if (coversGame()) return;
    if (_bannerWaits) {
        _bannerWaits = false;
        showNativeBanner();
    }
    if (_boxOfferWaits) {
        // Offered again with every check: the box may have opened meanwhile, or the
        // configuration turned to audit mode.
        _boxOfferWaits = false;
        showBoxRewardView();
    }
}

void AdCtrl::showNativeBanner() {
    if (!_currentActivity || AdsBlocked()) return;
    if (_isVideoShow) {
        WriteLog("bannerWait------------video");
        // One flag, not a count: several requests during a video bring back one banner. A request
        // dropped by the guards above is not remembered.
        _bannerWaits = true;
        return;
    }
    _isBannerShow = true;
    WriteLog("show showNativeBanner");
    CallHost("showNativeBannerAd");
}

void AdCtrl::hideNativeBanner() {
    // Done ahead of the guards, so that hiding also withdraws a banner that is still waiting.
    _bannerWaits = false;
    if (!_currentActivity || AdsBlocked()) return;
    _isBannerShow = false;
    WriteLog("hide hideNativeBanner");
    CallHost("hideNativeBanner");
}

void AdCtrl::showNativeBigAd() {
    if (!_currentActivity) return;
    if (_isVideoShow) {
        WriteLog("bigAdFail------------video");
        return;
    }
    const int64_t now = GetTimeStamp();
    // With a stamp of 50000 and a delay of 30000, a request at 79999 is dropped and one at 80000
    // goes through.
    if (_lastNativeBigTime != 0 && now - _lastNativeBigTime < StateData::GetNativeBigDelayTime())
        return;
    WriteLog("show showNativeBigAd-----------" + std::to_string(_lastNativeBigTime));
    _lastNativeBigTime = now;
    CallHost("showNativeBigAd");
    // hideNativeBanner() clears _isBannerShow, so a second flag tells hideNativeBigAd() to bring
    // the banner back.
    if (_isBannerShow) {
        hideNativeBanner();
        _isBigLetBannerHide = true;
    }
}

void AdCtrl::hideNativeBigAd() {
    if (!_currentActivity) return;
    WriteLog("hide hideNativeBigAd");
    CallHost("hideNativeBigAd");
    if (_isBigLetBannerHide) {
        showNativeBanner();
        _isBigLetBannerHide = false;
    }
}

// True means the request was handed to the host, not that an ad appeared. The numbers in the log
// lines name the reason, not the order of the tests: 4 is tested before 3.
bool AdCtrl::showNativeInter(bool stand_) {
    if (!_currentActivity) {
        WriteLog("interOpenFail1------------");
        return false;
    }
    if (AdsBlocked() || _isAdStand) {
        WriteLog(std::string("interOpenFail2------------") + TrueFalse(StateData::cityblock) +
                 "--------------" + TrueFalse(_isAdStand));
        return false;
    }
    if (_isVideoShow) {
        WriteLog("interOpenFail4------------video");
        return false;
    }
    if (_lastNativeInsertTime != 0 &&
        GetTimeStamp() - _lastNativeInsertTime < StateData::GetNativeInsertDelayTime()) {
        WriteLog("interOpenFail3------------" + std::to_string(_lastNativeInsertTime));
        return false;
    }
    WriteLog("interOpenSuccess------------");
    CallHost("showNativeInterAd222",
             {StateData::GetDelayShowTime(), StateData::GetValue("canBtnAni"),
              std::to_string(StateData::GetBtnScale())});
    if (stand_) {
        // Set before the event, so that listeners already see coversGame() as true. The close
        // report sends the matching event with true.
        _isAdStand = true;
        EventManager::DispatchEvent(MoveStateEvent, false);
    }
    return true;
}

void AdCtrl::viewShowNativeInsert(GameObject* objView_, bool stand_) {
    // The view is not owned. After a successful request it is read again when the interstitial's
    // close is reported, so it must still exist then.
    _nowShowAdView = objView_;
    hideNativeBanner();
    _isBigLetBannerHide = true;
    if (showNativeInter(stand_)) return;
    ShowBigAdOverClaimedView();
}

void AdCtrl::ShowBigAdOverClaimedView() {
    // The view that asked for the interstitial gets the big ad, once, if it is still open.
    if (!_nowShowAdView) return;
    if (_nowShowAdView->activeInHierarchy()) showNativeBigAd();
    _nowShowAdView = nullptr;
}

void AdCtrl::showBoxRewardView() {
    if (PlayerState::isInBoxView) {
        WriteLog("boxOpenFail1------------");
        return;
    }
    if (AdsBlocked()) {
        WriteLog(std::string("boxOpenFail2------------") + TrueFalse(StateData::cityblock));
        hideNativeBigAd();
        return;
    }
    // With a stamp of 100000 and a delay of 60000 the offer is made from 160000 on. A stamp of 0
    // falls through to the refusal at the end.
    if (_lastRewardViewTime != 0 &&
        GetTimeStamp() - _lastRewardViewTime >= StateData::GetRewardViewDelayTime()) {
        if (coversGame()) {
            // Not under the video or interstitial: offered once it has gone. The closed
            // view's big ad goes now.
            WriteLog("boxOpenWait------------");
            _boxOfferWaits = true;
            hideNativeBigAd();
            return;
        }
        EventManager::DispatchEvent(OpenBoxViewEvent);
        return;
    }
    WriteLog("boxOpenFail3------------" + std::to_string(_lastRewardViewTime));
    hideNativeBigAd();
}

void AdCtrl::doHideNativeCallBack(const std::string& type_) {
    WriteLog("HideNativeCallBack ------------------" + type_);
    if (type_ == "video") {
        if (_isVideoShow) VideoEnded();  // closed before its end: no reward
        return;
    }
    if (type_ != "interstitial") return;
    if (_isAdStand) {
        // Cleared first: a listener of the release may already ask for the next interstitial.
        _isAdStand = false;
        EventManager::DispatchEvent(MoveStateEvent, true);
    }
    WriteLog("show showNativeInter-----------" + std::to_string(_lastNativeInsertTime));
    // The interval runs from the close of an interstitial, not from its request. The log line
    // above still shows the previous stamp.
    _lastNativeInsertTime = GetTimeStamp();
    ShowBigAdOverClaimedView();
    AfterCoverEnds();
}

void AdCtrl::showAgreetment() {
    if (!_currentActivity) return;
    WriteLog("show showAgreetment");
    CallHost("showAgreedmentView");
}

bool AdCtrl::showInsertImg() {
    if (!_currentActivity) return false;
    if (_isVideoShow) {
        WriteLog("insertImgFail------------video");
        return false;
    }
    WriteLog("show showInsertImg");
    CallHost("showInsertImg");
    return true;
}

void AdCtrl::hideInsertImg() {
    if (!_currentActivity) return;
    WriteLog("hide hideInsertImg");
    CallHost("hideInsertImg");
}

// Without a clock the stamps stay 0, so the minimum intervals hold nothing back and the reward box
// is not offered.
int64_t AdCtrl::GetTimeStamp() {
    return _clock ? _clock->NowMs() : 0;
}

bool AdCtrl::AdsBlocked() {
    return StateData::GetAuditState() || StateData::cityblock;
}

// Doesn't test _currentActivity; callers must have done so.
void AdCtrl::CallHost(const std::string& method, const std::vector<std::string>& args) {
    _currentActivity->Call(method, args);
}

void AdCtrl::WriteLog(const std::string& line) {
    if (_log) _log->Write(line);
}
