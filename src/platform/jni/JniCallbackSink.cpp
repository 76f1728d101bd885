/*
 * Carries reports from Java threads to the installed callbacks, or queues them while there are
 * none. The exported entry point converts its three strings and calls Send, which chooses the
 * route under the mutex that Install and Reset also take. No report can therefore slip into the
 * queue just after Install has emptied it.
 */
#include "platform/jni/JniCallbackSink.h"

#include "platform/base/Log.h"
#include "platform/jni/JavaException.h"
#include "platform/jni/JavaStrings.h"

std::mutex JniCallbackSink::_mutex;
NativeCallbacks* JniCallbackSink::_callbacks = nullptr;
std::vector<NativeCallbacks::Report> JniCallbackSink::_early;

void JniCallbackSink::Install(NativeCallbacks* callbacks) {
    std::lock_guard lock(_mutex);
    _callbacks = callbacks;
    if (!_callbacks) return;
    // Handing over under the lock keeps queued reports ahead of new ones. The mutex is not
    // recursive, so Post must not call back into this class.
    for (auto& r : _early)
        _callbacks->Post(std::move(r.objectName), std::move(r.methodName), std::move(r.arg));
    _early.clear();
}

void JniCallbackSink::Reset() {
    std::lock_guard lock(_mutex);
    _callbacks = nullptr;
    _early.clear();
}

size_t JniCallbackSink::waiting() {
    std::lock_guard lock(_mutex);
    return _early.size();
}

void JniCallbackSink::Send(std::string objectName, std::string methodName, std::string arg) {
    std::lock_guard lock(_mutex);
    if (_callbacks)
        _callbacks->Post(std::move(objectName), std::move(methodName), std::move(arg));
    else
        _early.push_back({std::move(objectName), std::move(methodName), std::move(arg)});
}

bool JniCallbackSink::RegisterNatives(JNIEnv* env, jclass type, Log& log) {
    JNINativeMethod method{
        const_cast<char*>("nativeSendMessage"),
        const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        reinterpret_cast<void*>(&HAYFIELD_JNI_SEND_MESSAGE)};
    jint result = env->RegisterNatives(type, &method, 1);
    // Report stands first so that it runs even when the result code alone already shows failure.
    bool failed = JavaException::Report(env, log, "RegisterNatives") || result != JNI_OK;
    if (failed) log.Write("--native--: nativeSendMessage could not be bound");
    return !failed;
}

extern "C" JNIEXPORT void JNICALL HAYFIELD_JNI_SEND_MESSAGE(JNIEnv* env, jclass, jstring objectName,
                                                            jstring methodName, jstring arg) {
    JniCallbackSink::Send(JavaStrings::FromJava(env, objectName),
                          JavaStrings::FromJava(env, methodName), JavaStrings::FromJava(env, arg));
}
