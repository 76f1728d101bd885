/*
 * Turns a pending Java exception into one log line and clears it, since JNI allows hardly any call
 * while one is pending.
 */
#include "platform/jni/JavaException.h"

#include "platform/base/Log.h"
#include "platform/jni/JavaStrings.h"

bool JavaException::Report(JNIEnv* env, Log& log, const std::string& where) {
    if (!env->ExceptionCheck()) return false;
    // Taken before ExceptionClear, after which it can no longer be fetched. Describe needs it, and
    // calls into Java only once nothing is pending.
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionDescribe();
    env->ExceptionClear();
    log.Write("--native--: " + where + " threw " + Describe(env, error));
    env->DeleteLocalRef(error);
    return true;
}

std::string JavaException::Describe(JNIEnv* env, jthrowable error) {
    std::string text = "a Java exception";
    jclass type = env->GetObjectClass(error);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    // Without a toString, or when it throws, the general text stands.
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (!env->ExceptionCheck() && description) text = JavaStrings::FromJava(env, description);
        if (description) env->DeleteLocalRef(description);
    }
    // Whatever went wrong while describing it must not stay pending either.
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(type);
    return text;
}
