/*
 * Wraps the accessor's activity in a host once and reuses it; a failed attempt stores nothing.
 */
#include "platform/jni/JniActivitySource.h"

#include "platform/base/Log.h"
#include "platform/jni/JniThreadEnv.h"

IHostActivity* JniActivitySource::CurrentActivity() {
    if (_host) return _host.get();
    JNIEnv* env = JniThreadEnv::Get(_vm);
    jobject activity = env && _activityAccessor ? _activityAccessor() : nullptr;
    if (!activity) {
        _log.Write("--native--: the platform gives no current activity");
        return nullptr;
    }
    _host = std::make_unique<JniHostActivity>(_vm, activity, _log);
    // The host has taken its own global reference, so the local one can go.
    env->DeleteLocalRef(activity);
    return _host.get();
}
