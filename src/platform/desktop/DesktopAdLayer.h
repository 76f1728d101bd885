// The native ad layer of the desktop game: stand-in ads that take the same
// calls as the phone's and report back the same way.
//
// It answers through NativeCallbacks, like the phone's layer: "AdInitCallBack"
// initDelayMs after it was made, "VideoOverCallBack" when a rewarded video
// has run to its end, "OnErrorBack" when a video fails to load (by the
// failure rate, or FailNextVideo()), and "NativeHideCallBack" with the kind
// whenever one of its ads goes away: "small" banner, "big" big ad,
// "interstitial", "float" insert image, "null" agreement, "video" a rewarded
// video skipped before its end (which grants nothing). Every video so ends in
// exactly one report.
//
// Time comes from a wall clock (game time in headless runs), never a sleep:
// the app calls Update() once per frame. Overlays() is what to draw now;
// Tap() takes a click on the stand-ins. Every call is also recorded for the
// automation command `nativecalls`.
//
//   DesktopAdLayer ads(clock, callbacks, {.receiver = "VideoAdCtrl"});
//   scene.AddFramePoller([&] { ads.Update(); callbacks.Deliver(scene.log()); });
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/GameRandom.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/services/HostActivity.h"
#include "platform/services/NativeCallbacks.h"
#include "platform/services/RecordingHostActivity.h"
#include "platform/services/WallClock.h"

struct DesktopAdOptions {
    std::string receiver = "VideoAdCtrl";  // scene object of the game's receiver
    int64_t initDelayMs = 1000;            // launch to "AdInitCallBack"
    int64_t videoLengthMs = 5000;          // a rewarded video's countdown
    int64_t videoLoadMs = 500;             // request to "OnErrorBack" of a failing video
    float videoFailRate = 0.f;             // share of videos that fail to load, 0..1
    int64_t autoCloseMs =
        0;              // an ad closes itself this long after its close button shows; 0: never
    uint32_t seed = 1;  // for the failure rate
};

class DesktopAdLayer final : public IHostActivity {
  public:
    DesktopAdLayer(const IWallClock& clock, NativeCallbacks& callbacks,
                   DesktopAdOptions options = {});

    bool available() const override { return true; }
    void Call(const std::string& method, const std::vector<std::string>& args) override;

    void Update();  // once per frame: reports that fall due now
    std::vector<AdOverlay> Overlays() const;
    // A click at (x, y), fractions of the screen: true when a stand-in ad took it.
    bool Tap(float x, float y);
    void Close(AdOverlayKind kind);  // as its close button does
    void SkipVideo();
    void FailNextVideo() { _failNextVideo = true; }

    RecordingHostActivity& recorder() { return _recorder; }

  private:
    struct ShownAd {
        AdOverlayKind kind;
        int64_t closableAtMs;  // close button from then on; INT64_MAX: none
        int64_t endsAtMs;      // rewarded video end; INT64_MAX: none
        float closeScale;
        bool closePulses;
    };
    struct DueReport {
        int64_t atMs;
        std::string method, arg;
    };

    void ShowVideo();
    void ShowInterstitial(const std::vector<std::string>& args);
    void Show(AdOverlayKind kind, int64_t closeDelayMs, float closeScale = 1.f,
              bool pulses = false);
    void Remove(AdOverlayKind kind, bool report);
    ShownAd* Find(AdOverlayKind kind);
    void Report(const std::string& method, const std::string& arg = "");
    AdOverlay Describe(const ShownAd& ad, int64_t now) const;

    const IWallClock& _clock;
    NativeCallbacks& _callbacks;
    DesktopAdOptions _options;
    RecordingHostActivity _recorder;
    GameRandom _random;
    std::vector<ShownAd> _shown;  // drawing order, last on top
    std::vector<DueReport> _due;
    bool _failNextVideo = false;
};
