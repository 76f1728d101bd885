// The host activity on a phone: the native ad layer's methods called through JNI.
//
// Built from the JavaVM and the activity object (SDL's Android activity on a
// phone; whatever the embedding hands in on desktop). The activity and its
// class are held with global references; the method IDs of the ad
// methods are looked up once, here, as void methods taking one
// java.lang.String per argument. Any other method name is looked up on its
// first call and remembered. Calls may come from any thread: a thread the JVM
// does not know is attached first. A Java exception thrown by a call is
// logged and cleared, and the game goes on.
//
//   JniHostActivity host(vm, activity, scene.log());
//   host.Call("showNativeInterAd222", {"1500", "True", "1000"});
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/HostActivity.h"

class Log;

class JniHostActivity final : public IHostActivity {
  public:
    // `activity` may be a local or global reference; this object keeps its own.
    JniHostActivity(JavaVM* vm, jobject activity, Log& log);
    ~JniHostActivity() override;
    JniHostActivity(const JniHostActivity&) = delete;
    JniHostActivity& operator=(const JniHostActivity&) = delete;

    bool available() const override { return _activity != nullptr; }
    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // (method, argument count) -> "(Ljava/lang/String;...)V"
    static std::string Signature(size_t argCount);

  private:
    using MethodKey = std::pair<std::string, size_t>;

    jmethodID MethodFor(JNIEnv* env, const std::string& method, size_t argCount);
    void Invoke(JNIEnv* env, jmethodID id, const std::string& method,
                const std::vector<std::string>& args);

    JavaVM* _vm;
    Log& _log;
    jobject _activity = nullptr;  // global reference
    jclass _class = nullptr;      // global reference
    std::mutex _methodsMutex;
    std::map<MethodKey, jmethodID> _methods;  // nullptr: the activity lacks it
};
