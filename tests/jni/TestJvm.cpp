/*
 * Starts the JVM through the JNI invocation API and collects its printed text. The JVM hands
 * fragments to CatchOutput, from whichever thread prints, so gOutput is guarded by a mutex until
 * TakeOutput cuts it into lines and empties it.
 */
#include "TestJvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace {

std::mutex gOutputMutex;
std::string gOutput;

jint JNICALL CatchOutput(FILE*, const char* format, va_list args) {
    char buffer[2048];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(gOutputMutex);
    gOutput.append(buffer);
    std::fputs(buffer, stderr);
    return n;
}

}  // namespace

TestJvm& TestJvm::Get() {
    static TestJvm jvm;  // one JVM per process: never destroyed and re-created
    return jvm;
}

TestJvm::TestJvm() {
    // The options point into this string, so it must live until JNI_CreateJavaVM returns.
    std::string classPath = std::string("-Djava.class.path=") + HAYFIELD_JNI_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CatchOutput)},
    };
    // JNI_FALSE makes an unrecognized option fail the start.
    JavaVMInitArgs args{JNI_VERSION_1_8, 3, options, JNI_FALSE};
    void* env = nullptr;
    if (JNI_CreateJavaVM(&_vm, &env, &args) != JNI_OK) throw std::runtime_error("no JVM");
    _env = static_cast<JNIEnv*>(env);
}

std::vector<std::string> TestJvm::TakeOutput() {
    std::lock_guard lock(gOutputMutex);
    std::vector<std::string> lines;
    size_t start = 0;
    // Empty lines are dropped: "a\n\nb" gives "a" and "b".
    for (size_t nl; (nl = gOutput.find('\n', start)) != std::string::npos; start = nl + 1)
        if (nl > start) lines.push_back(gOutput.substr(start, nl - start));
    if (start < gOutput.size()) lines.push_back(gOutput.substr(start));
    gOutput.clear();
    return lines;
}
