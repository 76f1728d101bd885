// The JNIEnv of the calling thread, attaching the thread to the JVM when needed.
//
// A thread that the JVM did not start (the game's frame thread on a phone is
// SDL's, a helper thread on desktop) must be attached before it may call into
// Java. A thread attached here stays attached until it ends, when it is
// detached again; threads that were attached already are left as they are.
//
//   JNIEnv* env = JniThreadEnv::Get(vm);   // nullptr if the JVM refused
#pragma once

#include <jni.h>

class JniThreadEnv {
  public:
    static JNIEnv* Get(JavaVM* vm);
};
