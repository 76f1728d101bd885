// Where Java's by-name reports enter the game: the native method
// nativeSendMessage(objectName, methodName, arg) of the host activity class.
//
// Java may call it from any thread; it only posts into NativeCallbacks, which
// delivers on the frame thread. A JNI entry point carries no pointer of ours,
// so the sink is a class of static members: the app installs its
// NativeCallbacks once at start-up and Reset() takes it away (tests, shutdown).
// Reports that arrive before Install() are kept and handed over on Install(),
// so a native start-up report sent while the game is still loading is not lost.
//
// Two ways for Java to find the method: the exported symbol
// Java_com_hayfield_game_HayfieldActivity_nativeSendMessage for the Android
// activity, or RegisterNatives() for any other class that declares
//   public static native void nativeSendMessage(String objectName, String methodName, String arg);
#pragma once

#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/NativeCallbacks.h"

class Log;

// The exported entry point's name spells the Android activity's package and class.
#define HAYFIELD_JNI_SEND_MESSAGE Java_com_hayfield_game_HayfieldActivity_nativeSendMessage
#define HAYFIELD_JNI_STRINGIZE2(x) #x
#define HAYFIELD_JNI_STRINGIZE(x) HAYFIELD_JNI_STRINGIZE2(x)

class JniCallbackSink {
  public:
    static constexpr const char* kExportedSymbol =
        HAYFIELD_JNI_STRINGIZE(HAYFIELD_JNI_SEND_MESSAGE);

    static void Install(NativeCallbacks* callbacks);
    static void Reset();
    // Binds nativeSendMessage of `type` to the sink; false (and a log line) if Java refused.
    static bool RegisterNatives(JNIEnv* env, jclass type, Log& log);
    // Any thread: what nativeSendMessage does once the strings are read.
    static void Send(std::string objectName, std::string methodName, std::string arg);
    static size_t waiting();  // reports kept until Install()

  private:
    static std::mutex _mutex;
    static NativeCallbacks* _callbacks;
    static std::vector<NativeCallbacks::Report> _early;
};

extern "C" JNIEXPORT void JNICALL HAYFIELD_JNI_SEND_MESSAGE(JNIEnv* env, jclass type,
                                                            jstring objectName, jstring methodName,
                                                            jstring arg);
