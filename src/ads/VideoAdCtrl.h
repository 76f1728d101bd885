// The receiver of the native advertising layer's reports, on the scene object
// the native layer calls by name (kAdReceiverObject). Every report goes on to
// the ad bridge; the native banner is asked for once the configuration, the
// region answer and the native start-up have all arrived, in any order.
//
//   MakeAdsReceiverPrefab(scene, parent, callbacks);   // registers the four methods
//   callbacks.Post("VideoAdCtrl", "VideoOverCallBack", "");  // native side, any thread
//
// Reports that arrive before the receiver first becomes active still reach the
// bridge, but the start-up report is then forgotten for the banner.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class VideoAdCtrl : public Component {
  public:
    void Start() override;

    // --- called by the native layer, by name, with one text argument ---
    void AdInitCallBack(const std::string& arg);
    void VideoOverCallBack(const std::string& arg);
    void OnErrorBack(const std::string& arg);
    void NativeHideCallBack(const std::string& type_);

    void DoJosnGet();
    void DoCityJosnGet();
    void DoShowChg();

    bool jsonState() const { return _jsonState; }
    bool cityJsonState() const { return _cityJsonState; }
    bool adState() const { return _adState; }

  private:
    bool _jsonState = false;      // the remote configuration has arrived
    bool _cityJsonState = false;  // the region lookup has arrived
    bool _adState = false;        // the native layer reported its start-up
};
