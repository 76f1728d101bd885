// The one JVM of the test program, started on first use with -Xcheck:jni and
// the compiled test classes on its class path. Everything the JVM prints
// (checked-JNI warnings included) is caught, so a test can fail on a warning.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

class TestJvm {
  public:
    static TestJvm& Get();
    JavaVM* vm() const { return _vm; }
    JNIEnv* env() const { return _env; }  // of the thread that started the JVM
    // Lines the JVM printed since the last call.
    std::vector<std::string> TakeOutput();

  private:
    TestJvm();
    JavaVM* _vm = nullptr;
    JNIEnv* _env = nullptr;
};
