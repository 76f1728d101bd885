// Reporting a Java exception left pending by a JNI call, so the game goes on.
//
// Every call into Java is followed by Report(): a pending exception is
// described on the JVM's stderr, cleared, and written to the game's log as one
// line ("--native--: showInsertImg threw java.lang.IllegalStateException: ...").
#pragma once

#include <jni.h>

#include <string>

class Log;

class JavaException {
  public:
    // True when an exception was pending (it is cleared now).
    static bool Report(JNIEnv* env, Log& log, const std::string& where);

  private:
    static std::string Describe(JNIEnv* env, jthrowable error);
};
