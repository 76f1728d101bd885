// The platform's accessor for the app's current activity, as the ad bridge takes it
// at native start-up (AdCtrl::GameStartInit).
//
// The first CurrentActivity() asks `activityAccessor` for the activity (on a
// phone SDL_AndroidGetActivity, which returns a local reference the caller
// owns) and wraps it in a JniHostActivity that lives as long as this source;
// later calls return the same host. No activity: nullptr, asked again next time.
//
//   JniActivitySource source(vm, [] { return (jobject)SDL_AndroidGetActivity(); }, log);
//   HostActivityAccessor accessor = source.AsAccessor();   // handed to the ad bridge
#pragma once

#include <jni.h>

#include <functional>
#include <memory>

#include "platform/jni/JniHostActivity.h"
#include "platform/services/HostActivity.h"

class Log;

class JniActivitySource {
  public:
    using ActivityAccessor = std::function<jobject()>;  // a local reference, or nullptr

    JniActivitySource(JavaVM* vm, ActivityAccessor activityAccessor, Log& log)
        : _vm(vm), _activityAccessor(std::move(activityAccessor)), _log(log) {}

    IHostActivity* CurrentActivity();
    HostActivityAccessor AsAccessor() {
        return [this] { return CurrentActivity(); };
    }

  private:
    JavaVM* _vm;
    ActivityAccessor _activityAccessor;
    Log& _log;
    std::unique_ptr<JniHostActivity> _host;
};
