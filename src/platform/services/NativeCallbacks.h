// By-name delivery of the native layer's reports to the game's receivers.
//
// The native advertising layer calls back with (object name, method name, one
// text argument) from whatever thread it is on. Post() only queues the report;
// Deliver(), run once per frame on the frame thread (the app hands it to
// Scene::AddFramePoller), calls the handler registered for that object and
// method, in posting order. So the receiver components run on the frame
// thread like everything else and need no locks.
//
//   callbacks.Register("VideoAdCtrl", "VideoOverCallBack",
//                      [this](const std::string&) { AdCtrl::doVideoAdCallBack(); });
//   scene.AddFramePoller([&] { callbacks.Deliver(scene.log()); });
//   callbacks.Post("VideoAdCtrl", "VideoOverCallBack", "");   // any thread
//
// A delivery observer (the session's journal) hears each report once its
// handler has run, so whatever the handler did comes before it:
//   callbacks.SetDeliveryObserver([&](const NativeCallbacks::Report& r) { ... });
//
// A report for an unknown object or method writes one log line and is
// dropped; an error thrown by a handler is logged and delivery goes on with
// the next report. Reports posted while a frame's delivery runs wait for the
// next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class Log;

// The receiver methods the native layer calls back.
inline constexpr const char* kAdInitCallBack = "AdInitCallBack";        // advertising started
inline constexpr const char* kVideoOverCallBack = "VideoOverCallBack";  // video watched to the end
inline constexpr const char* kNativeHideCallBack = "NativeHideCallBack";  // arg: kind that closed
inline constexpr const char* kOnErrorBack = "OnErrorBack";                // an ad failed to load

class NativeCallbacks {
  public:
    using Handler = std::function<void(const std::string& arg)>;

    struct Report {
        std::string objectName;
        std::string methodName;
        std::string arg;
    };

    // Frame thread. A second handler for the same object and method replaces the first.
    void Register(const std::string& objectName, const std::string& methodName, Handler handler);
    // Any thread.
    void Post(std::string objectName, std::string methodName, std::string arg);
    // Frame thread: runs the handlers of every report posted before this call.
    void Deliver(Log& log);

    size_t pending() const;
    // Null: none. Hears every delivered report, handled or not, in order.
    void SetDeliveryObserver(std::function<void(const Report&)> observer) {
        _observer = std::move(observer);
    }

  private:
    const Handler* FindHandler(const Report& r, Log& log) const;

    mutable std::mutex _queueMutex;
    std::vector<Report> _queue;                                        // guarded by _queueMutex
    std::map<std::string, std::map<std::string, Handler>> _receivers;  // frame thread only
    std::function<void(const Report&)> _observer;                      // frame thread only
};
