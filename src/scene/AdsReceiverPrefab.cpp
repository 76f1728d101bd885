/*
 * Builds the receiver object with the agreement component on a child, then routes four native
 * reports to the receiver. The reports are registered under the same constant that names the
 * object, so the two cannot drift apart. Each callback holds the bare receiver pointer, so the
 * receiver must outlive any report that is delivered.
 */
#include "scene/AdsReceiverPrefab.h"

#include "ads/AgreenmentCtrl.h"
#include "ads/VideoAdCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/NativeCallbacks.h"

AdsReceiverParts MakeAdsReceiverPrefab(Scene& scene, GameObject* parent,
                                       NativeCallbacks& callbacks) {
    AdsReceiverParts a;
    a.root = scene.CreateObject(kAdReceiverObject, parent);
    VideoAdCtrl* r = a.receiver = a.root->AddComponent<VideoAdCtrl>();
    a.agreement = scene.CreateObject("Agreement", a.root)->AddComponent<AgreenmentCtrl>();
    const char* name = kAdReceiverObject;
    callbacks.Register(name, kAdInitCallBack, [r](const std::string& s) { r->AdInitCallBack(s); });
    callbacks.Register(name, kVideoOverCallBack,
                       [r](const std::string& s) { r->VideoOverCallBack(s); });
    callbacks.Register(name, kOnErrorBack, [r](const std::string& s) { r->OnErrorBack(s); });
    callbacks.Register(name, kNativeHideCallBack,
                       [r](const std::string& s) { r->NativeHideCallBack(s); });
    return a;
}
