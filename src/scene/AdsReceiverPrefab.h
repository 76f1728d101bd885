// The receiver object of the native advertising layer's reports, named
// kAdReceiverObject so that the native layer finds it, with the agreement
// button's component beside it.
//
//   AdsReceiverParts ads = MakeAdsReceiverPrefab(scene, nullptr, nativeCallbacks);
//   agreeButton->SetOnClick([a = ads.agreement] { a->OpenAgreenmentView(); });
//
// The four report methods are registered with `callbacks` at once, so a report
// delivered before the receiver starts still reaches the ad bridge.
#pragma once

class AgreenmentCtrl;
class GameObject;
class NativeCallbacks;
class Scene;
class VideoAdCtrl;

// Name of the scene object that receives the native layer's reports.
inline constexpr const char* kAdReceiverObject = "VideoAdCtrl";

struct AdsReceiverParts {
    GameObject* root = nullptr;
    VideoAdCtrl* receiver = nullptr;
    AgreenmentCtrl* agreement = nullptr;
};

AdsReceiverParts MakeAdsReceiverPrefab(Scene& scene, GameObject* parent,
                                       NativeCallbacks& callbacks);
