/*
 * Finds the calling thread's JNIEnv, attaching the thread if needed and leaving a thread-local
 * object to detach it at exit.
 */
#include "platform/jni/JniThreadEnv.h"

namespace {

// Detaches, at thread exit, a thread that Get() attached.
struct AttachedHere {
    JavaVM* vm = nullptr;
    ~AttachedHere() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedHere tAttached;

}  // namespace

JNIEnv* JniThreadEnv::Get(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("hayfield-native"), nullptr};
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK) return nullptr;
    // Set only after attaching here, so threads that were already attached are not detached by us.
    tAttached.vm = vm;
    return static_cast<JNIEnv*>(env);
}
