/*
 * Plays the part of a phone's ad layer with timed entries instead of real ads. Call turns method
 * names into changes to _shown, the stack of visible ads, or into entries in _due, the reports to
 * send later. Update compares both with the clock, sends what is due and takes down ads whose time
 * is up. Overlays derives the picture to draw from _shown, and Tap tests clicks against that same
 * picture, so what is seen and what can be hit agree.
 */
#include "platform/desktop/DesktopAdLayer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/services/NativeAdPlacement.h"

namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr float kCloseSize = 0.07f;  // close and skip buttons, fraction of the screen width

// The fixed part of an ad, one row per kind; the state that changes while it is up is in ShownAd.
struct KindLook {
    AdOverlayKind kind;
    AdRect area;
    const char* title;
    const char* text;
    const char* hideKind;  // the kind "NativeHideCallBack" names when it goes away
};

// The stand-ins' words are the game's Chinese; the view draws them through the game's text table.
constexpr KindLook kLooks[] = {
    {AdOverlayKind::Banner,
     {0.f, native_ads::kBannerTop, 1.f, native_ads::kBannerHeight},
     "广告",
     "横幅广告",
     "small"},
    {AdOverlayKind::Interstitial, {0.1f, 0.25f, 0.8f, 0.5f}, "广告", "插屏广告", "interstitial"},
    {AdOverlayKind::BigPanel,
     {native_ads::kBigAdLeft, native_ads::kBigAdTop, native_ads::kBigAdWidth,
      native_ads::kBigAdHeight},
     "广告",
     "原生广告",
     "big"},
    {AdOverlayKind::RewardedVideo,
     {0.f, 0.f, 1.f, 1.f},
     "激励视频",
     "看完视频即可领取奖励",
     "video"},
    {AdOverlayKind::InsertImage, {0.2f, 0.3f, 0.6f, 0.4f}, "广告", "图片广告", "float"},
    {AdOverlayKind::Agreement,
     {0.05f, 0.1f, 0.9f, 0.8f},
     "用户协议",
     "游戏进度只保存在本设备上。桌面版的广告都是替身，没有任何数据离开游戏。",
     "null"},
};

const KindLook& LookOf(AdOverlayKind kind) {
    for (const auto& look : kLooks)
        if (look.kind == kind) return look;
    return kLooks[0];
}

// Whole decimal digits, or `fallback` for anything else ("True", "", "1.5").
constexpr int64_t kLongestCloseDelayMs = 60000;

// Text left over after the number, or a number too big for 64 bits, gives the fallback. A minus
// sign is accepted, so callers must deal with negative values themselves.
int64_t ParseWhole(const std::string& text, int64_t fallback) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

// Puts the button flush with the top right corner of the area. Width and height are fractions of
// different sides, and the factor 9/16 makes it square on a 9:16 screen: at 720x1280 and scale 1,
// 0.07 of the width and 0.039375 of the height are both 50.4 pixels.
AdRect CornerButton(const AdRect& area, float scale) {
    float size = kCloseSize * scale;
    return {area.x + area.w - size, area.y, size, size * 9.f / 16.f};
}

// The video's skip button: as tall as a close button, wide enough for its word
// on one line in either language, a little in from the corner.
constexpr float kSkipWidth = 0.2f;    // of the screen width
constexpr float kSkipMargin = 0.02f;  // of the screen width

// For the full-screen video the left edge is 1 - 0.2 - 0.02 = 0.78, and the top margin is scaled
// by 9/16 to match the side margin.
AdRect SkipButton(const AdRect& area) {
    const float h = kCloseSize * 9.f / 16.f;
    return {area.x + area.w - kSkipWidth - kSkipMargin, area.y + kSkipMargin * 9.f / 16.f,
            kSkipWidth, h};
}

}  // namespace

// _random is seeded from _options, which works because _options is declared, and so initialised,
// before it. The init report is queued here and goes out with the first Update at or after its
// time.
DesktopAdLayer::DesktopAdLayer(const IWallClock& clock, NativeCallbacks& callbacks,
                               DesktopAdOptions options)
    : _clock(clock), _callbacks(callbacks), _options(std::move(options)), _random(_options.seed) {
    _due.push_back({_clock.NowMs() + _options.initDelayMs, kAdInitCallBack, ""});
}

void DesktopAdLayer::Call(const std::string& method, const std::vector<std::string>& args) {
    // Recorded before the dispatch, so a method that matches no branch below still shows up in the
    // recorder.
    _recorder.Call(method, args);
    if (method == "showVideoAd")
        ShowVideo();
    else if (method == "showNativeBannerAd")
        Show(AdOverlayKind::Banner, -1);
    else if (method == "hideNativeBanner")
        Remove(AdOverlayKind::Banner, true);
    else if (method == "showNativeBigAd")
        Show(AdOverlayKind::BigPanel, 0);
    else if (method == "hideNativeBigAd")
        Remove(AdOverlayKind::BigPanel, true);
    else if (method == "showNativeInterAd222")
        ShowInterstitial(args);
    else if (method == "showAgreedmentView")
        Show(AdOverlayKind::Agreement, 0);
    else if (method == "showInsertImg")
        Show(AdOverlayKind::InsertImage, 0);
    else if (method == "hideInsertImg")
        Remove(AdOverlayKind::InsertImage, true);
}

void DesktopAdLayer::ShowVideo() {
    if (Find(AdOverlayKind::RewardedVideo)) return;  // one video at a time, as on a phone
    // A forced failure short-circuits the test and draws no random number, so it does not shift
    // the sequence; a fail rate of 0 draws none either.
    bool fails = _failNextVideo ||
                 (_options.videoFailRate > 0.f && _random.Value01() < _options.videoFailRate);
    _failNextVideo = false;
    if (fails) {
        _due.push_back({_clock.NowMs() + _options.videoLoadMs, kOnErrorBack, ""});
        return;
    }
    Show(AdOverlayKind::RewardedVideo, -1);
    // Show has just appended the video, so back() is that entry. Its close time stays kNever: it
    // ends by this time or by a skip.
    _shown.back().endsAtMs = _clock.NowMs() + _options.videoLengthMs;
}

// delayShowTime: milliseconds before the close button shows; canBtnAni: "True" pulses it;
// btnScale: its size in thousandths.
void DesktopAdLayer::ShowInterstitial(const std::vector<std::string>& args) {
    // Missing arguments read as empty text, so a call without any gives no delay, normal size and
    // no pulse.
    auto arg = [&args](size_t i) { return i < args.size() ? args[i] : std::string(); };
    // Held to a minute, whatever the game sends: a clock sum must not overflow.
    int64_t delayMs = std::clamp<int64_t>(ParseWhole(arg(0), 0), 0, kLongestCloseDelayMs);
    // 500 gives a button of half size; zero and negative values fall back to full size.
    int64_t scale = ParseWhole(arg(2), 1000);
    Show(AdOverlayKind::Interstitial, delayMs, scale > 0 ? scale / 1000.f : 1.f, arg(1) == "True");
}

void DesktopAdLayer::Show(AdOverlayKind kind, int64_t closeDelayMs, float closeScale, bool pulses) {
    Remove(kind, false);  // asked again while up: shown anew, on top
    // A negative delay means no close button at all, while 0 shows it at once.
    int64_t closableAt = closeDelayMs < 0 ? kNever : _clock.NowMs() + closeDelayMs;
    _shown.push_back({kind, closableAt, kNever, closeScale, pulses});
}

void DesktopAdLayer::Remove(AdOverlayKind kind, bool report) {
    // Show removes the old entry before it adds one, so a kind is in the list at most once and the
    // first match is enough.
    auto it = std::find_if(_shown.begin(), _shown.end(),
                           [kind](const ShownAd& ad) { return ad.kind == kind; });
    if (it == _shown.end()) return;
    _shown.erase(it);
    const char* hideKind = LookOf(kind).hideKind;
    if (report && *hideKind) Report(kNativeHideCallBack, hideKind);
}

// The pointer leads into _shown and holds only until the next Show or Remove.
DesktopAdLayer::ShownAd* DesktopAdLayer::Find(AdOverlayKind kind) {
    for (auto& ad : _shown)
        if (ad.kind == kind) return &ad;
    return nullptr;
}

void DesktopAdLayer::Report(const std::string& method, const std::string& arg) {
    _callbacks.Post(_options.receiver, method, arg);
}

void DesktopAdLayer::Update() {
    const int64_t now = _clock.NowMs();
    std::vector<DueReport> due;
    // Due entries leave _due as they are copied, so each is reported once, in the order it was
    // queued.
    std::erase_if(_due, [&](const DueReport& r) {
        if (r.atMs > now) return false;
        due.push_back(r);
        return true;
    });
    for (const auto& r : due) Report(r.method, r.arg);

    // Kinds are collected first because Remove erases from _shown, which would break the loop over
    // it. A video has no close time, so it cannot land in both lists.
    std::vector<AdOverlayKind> ended, timedOut;
    for (const auto& ad : _shown) {
        if (ad.endsAtMs <= now) ended.push_back(ad.kind);
        bool autoClose = _options.autoCloseMs > 0 && ad.closableAtMs != kNever;
        // Counted from the moment the button appears: closable at 2000 with autoCloseMs 3000, the
        // ad goes at 5000.
        if (autoClose && now - ad.closableAtMs >= _options.autoCloseMs) timedOut.push_back(ad.kind);
    }
    for (auto kind : ended) {
        // Removed without a hide report, so a video that ran to its end sends only the video-over
        // callback.
        Remove(kind, false);
        Report(kVideoOverCallBack);
    }
    for (auto kind : timedOut) Remove(kind, true);
}

void DesktopAdLayer::Close(AdOverlayKind kind) {
    // A close before the button is due does nothing, nor does one for a kind that is not up.
    if (ShownAd* ad = Find(kind); ad && ad->closableAtMs <= _clock.NowMs()) Remove(kind, true);
}

void DesktopAdLayer::SkipVideo() {
    Remove(AdOverlayKind::RewardedVideo, true);
}

bool DesktopAdLayer::Tap(float x, float y) {
    const auto overlays = Overlays();
    // Walks from the top ad down, so an upper ad shields those beneath it. The list is a copy, so
    // Close and SkipVideo can change _shown meanwhile.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if (it->closeButton && it->closeArea.Contains(x, y)) {
            Close(it->kind);
            return true;
        }
        if (it->skipButton && it->skipArea.Contains(x, y)) {
            SkipVideo();
            return true;
        }
        if (it->area.Contains(x, y)) return true;  // a click on the ad itself goes nowhere
    }
    return false;
}

std::vector<AdOverlay> DesktopAdLayer::Overlays() const {
    const int64_t now = _clock.NowMs();
    std::vector<AdOverlay> out;
    for (const auto& ad : _shown) out.push_back(Describe(ad, now));
    return out;
}

AdOverlay DesktopAdLayer::Describe(const ShownAd& ad, int64_t now) const {
    const KindLook& look = LookOf(ad.kind);
    AdOverlay o;
    o.kind = ad.kind;
    o.area = look.area;
    o.title = look.title;
    o.text = look.text;
    // With kNever as the close time this stays false.
    o.closeButton = ad.closableAtMs <= now;
    o.closeArea = CornerButton(look.area, ad.closeScale);
    o.closePulses = ad.closePulses;
    if (ad.kind == AdOverlayKind::RewardedVideo) {
        int64_t leftMs = std::max<int64_t>(0, ad.endsAtMs - now);
        // Rounds up to whole seconds: 4001 ms left shows 5, 1 ms shows 1, and 0 appears only once
        // the time is up.
        o.countdownSeconds = static_cast<int>((leftMs + 999) / 1000);
        o.skipButton = true;
        o.skipArea = SkipButton(look.area);
    }
    return o;
}
