/*
 * Calls void, all-String methods on a Java activity by name. Call gets the thread's JNIEnv,
 * MethodFor turns name and argument count into a cached method ID, and Invoke converts the
 * arguments and makes the call. The method cache is shared between threads and guarded by a mutex,
 * which is released before Java runs.
 */
#include "platform/jni/JniHostActivity.h"

#include "platform/base/Log.h"
#include "platform/jni/JavaException.h"
#include "platform/jni/JavaStrings.h"
#include "platform/jni/JniThreadEnv.h"

JniHostActivity::JniHostActivity(JavaVM* vm, jobject activity, Log& log) : _vm(vm), _log(log) {
    JNIEnv* env = JniThreadEnv::Get(vm);
    if (!env || !activity) {
        _log.Write("--native--: no host activity");
        // _activity stays null here, which makes every later Call return at once.
        return;
    }
    _activity = env->NewGlobalRef(activity);
    jclass type = env->GetObjectClass(activity);
    _class = static_cast<jclass>(env->NewGlobalRef(type));
    env->DeleteLocalRef(type);
    for (const auto& m : kHostMethods)
        MethodFor(env, std::string(m.name), static_cast<size_t>(m.argCount));
}

JniHostActivity::~JniHostActivity() {
    JNIEnv* env = JniThreadEnv::Get(_vm);
    if (!env) return;
    if (_activity) env->DeleteGlobalRef(_activity);
    if (_class) env->DeleteGlobalRef(_class);
}

// Two arguments give "(Ljava/lang/String;Ljava/lang/String;)V".
std::string JniHostActivity::Signature(size_t argCount) {
    std::string sig = "(";
    for (size_t i = 0; i < argCount; ++i) sig += "Ljava/lang/String;";
    return sig + ")V";
}

void JniHostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!_activity) return;
    JNIEnv* env = JniThreadEnv::Get(_vm);
    if (!env) {
        _log.Write("--native--: cannot attach to the JVM for " + method);
        return;
    }
    jmethodID id = MethodFor(env, method, args.size());
    if (id) Invoke(env, id, method, args);
}

jmethodID JniHostActivity::MethodFor(JNIEnv* env, const std::string& method, size_t argCount) {
    std::lock_guard lock(_methodsMutex);
    MethodKey key{method, argCount};
    if (auto found = _methods.find(key); found != _methods.end()) return found->second;
    jmethodID id = env->GetMethodID(_class, method.c_str(), Signature(argCount).c_str());
    // A failed lookup leaves a Java exception pending, which must be dealt with before further JNI
    // calls on this thread.
    if (JavaException::Report(env, _log, "looking up " + method) || !id) {
        _log.Write("--native--: host activity has no method " + method + Signature(argCount));
        id = nullptr;
    }
    // Failures are cached as null too, so a missing method is looked up and logged once per
    // argument count.
    _methods.emplace(std::move(key), id);
    return id;
}

void JniHostActivity::Invoke(JNIEnv* env, jmethodID id, const std::string& method,
                             const std::vector<std::string>& args) {
    // Value-initialised to null, so the cleanup below can tell which slots were filled.
    std::vector<jvalue> values(args.size());
    bool ready = true;
    for (size_t i = 0; i < args.size() && ready; ++i) {
        values[i].l = JavaStrings::ToJava(env, args[i]);
        ready = values[i].l != nullptr;
    }
    // A failed conversion leaves an exception pending, and Java must not be called in that state.
    if (ready) env->CallVoidMethodA(_activity, id, values.data());
    JavaException::Report(env, _log, method);
    // A thread attached from native code has no return to Java that would free these references.
    for (auto& v : values)
        if (v.l) env->DeleteLocalRef(v.l);
}
