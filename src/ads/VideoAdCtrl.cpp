/*
 * Passes the native layer's reports on to AdCtrl and gathers three flags, two set by bus events
 * that Start() subscribes to and one by the start-up report. Each handler that sets a flag calls
 * DoShowChg(), so the last to arrive triggers the banner request.
 */
#include "ads/VideoAdCtrl.h"

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"

void VideoAdCtrl::Start() {
    _jsonState = false;
    _adState = false;
    EventManager::AddEvent(JsonGetEvent, this, &VideoAdCtrl::DoJosnGet);
    EventManager::AddEvent(CityJsonGetEvent, this, &VideoAdCtrl::DoCityJosnGet);
}

void VideoAdCtrl::AdInitCallBack(const std::string&) {
    _adState = true;
    // Makes the host current first; otherwise the banner request below would be dropped.
    AdCtrl::GameStartInit();
    DoShowChg();
}

void VideoAdCtrl::VideoOverCallBack(const std::string&) {
    AdCtrl::doVideoAdCallBack();
}

void VideoAdCtrl::OnErrorBack(const std::string&) {
    EventManager::DispatchEvent(ShowTipsEvent, std::string("广告拉取失败，请稍后重试！"));
    AdCtrl::doVideoFailCallBack();
}

void VideoAdCtrl::NativeHideCallBack(const std::string& type_) {
    AdCtrl::doHideNativeCallBack(type_);
}

void VideoAdCtrl::DoJosnGet() {
    _jsonState = true;
    DoShowChg();
}

void VideoAdCtrl::DoCityJosnGet() {
    _cityJsonState = true;
    DoShowChg();
}

void VideoAdCtrl::DoShowChg() {
    if (_jsonState && _adState && _cityJsonState) AdCtrl::showNativeBanner();
}
