// A rewarded video end to end: the game's ad bridge asks Java for the video,
// the ad layer reports its completion twice from its own threads, and the
// game's receiver grants the reward once, on the frame thread.
#include <gtest/gtest.h>

#include <thread>

#include "TestJvm.h"
#include "ads/AdCtrl.h"
#include "ads/VideoAdCtrl.h"
#include "core/GameEvents.h"
#include "platform/base/Log.h"
#include "platform/jni/JavaStrings.h"
#include "platform/jni/JniCallbackSink.h"
#include "platform/jni/JniHostActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/NativeCallbacks.h"
#include "platform/services/WallClock.h"

namespace {

// The fixture joins a Java host activity to a native Scene. A report sent by the activity comes in
// through JniCallbackSink and waits in `callbacks` until the frame poller delivers it during
// scene.Step, so a test has to send, wait and then step before it looks at a result. AdCtrl,
// EventManager and the sink keep static state that outlives a test, hence the resets on both sides
// of the run.
class JniRewardedVideo : public ::testing::Test {
  protected:
    void SetUp() override {
        env = TestJvm::Get().env();
        // This thread has no Java caller to release its local references, so a frame holds them
        // until TearDown pops it.
        ASSERT_EQ(env->PushLocalFrame(64), JNI_OK);
        hostClass = env->FindClass("hayfield/test/TestHostActivity");
        ASSERT_NE(hostClass, nullptr);
        // The native methods are bound before the activity exists; calling an unbound one would
        // throw UnsatisfiedLinkError in Java.
        ASSERT_TRUE(JniCallbackSink::RegisterNatives(env, hostClass, scene.log()));
        jmethodID make = env->GetMethodID(hostClass, "<init>", "(Ljava/lang/String;)V");
        activity = env->NewObject(hostClass, make, JavaStrings::ToJava(env, "VideoAdCtrl"));
        ASSERT_NE(activity, nullptr);
        AdCtrl::Reset();
        EventManager::Reset();
        JniCallbackSink::Install(&callbacks);
        // Delivery runs inside Step, on whichever thread steps the scene.
        scene.AddFramePoller([this] { callbacks.Deliver(scene.log()); });
    }
    void TearDown() override {
        AdCtrl::Reset();
        EventManager::Reset();
        JniCallbackSink::Reset();
        EXPECT_FALSE(env->ExceptionCheck());
        env->PopLocalFrame(nullptr);
        for (const auto& line : TestJvm::Get().TakeOutput())
            EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    }
    // A failed assertion here ends this helper, not the test that called it.
    void SendReport(const char* method) {
        jmethodID send =
            env->GetMethodID(hostClass, "sendReport", "(Ljava/lang/String;Ljava/lang/String;)V");
        env->CallVoidMethod(activity, send, JavaStrings::ToJava(env, method),
                            JavaStrings::ToJava(env, ""));
        ASSERT_FALSE(env->ExceptionCheck());
    }
    // Calls takeCalls between the send and the step and drops the returned array at once, so it
    // takes up no slot in the local frame.
    void WaitForJavaReports() {
        jmethodID take = env->GetMethodID(hostClass, "takeCalls", "()[[Ljava/lang/String;");
        env->DeleteLocalRef(env->CallObjectMethod(activity, take));
        ASSERT_FALSE(env->ExceptionCheck());
    }

    Scene scene;
    NativeCallbacks callbacks;
    SystemClock clock;
    JNIEnv* env = nullptr;
    // Both are local references: valid on the SetUp thread, and dead after PopLocalFrame.
    jclass hostClass = nullptr;
    jobject activity = nullptr;
};

TEST_F(JniRewardedVideo, TwoCompletionReportsGrantTheRewardOnce) {
    JniHostActivity host(TestJvm::Get().vm(), activity, scene.log());
    AdCtrl::Configure(&host, &clock, &scene.log());
    // The receiver's two methods this run needs, bound by name as the scene binds them.
    auto* receiver = scene.CreateObject("VideoAdCtrl")->AddComponent<VideoAdCtrl>();
    callbacks.Register("VideoAdCtrl", kAdInitCallBack,
                       [receiver](const std::string& arg) { receiver->AdInitCallBack(arg); });
    callbacks.Register("VideoAdCtrl", kVideoOverCallBack,
                       [receiver](const std::string& arg) { receiver->VideoOverCallBack(arg); });
    scene.Step(Scene::kHeadlessFrame);  // the receiver starts
    SendReport(kAdInitCallBack);
    WaitForJavaReports();
    scene.Step(Scene::kHeadlessFrame);
    ASSERT_TRUE(AdCtrl::host());
    EXPECT_TRUE(receiver->adState());

    int granted = 0;
    // A default id stands for no thread, so the comparison below fails if the callback never ran.
    std::thread::id grantedOn;
    AdCtrl::showVideoAd([&] {
        ++granted;
        grantedOn = std::this_thread::get_id();
    });
    SendReport(kVideoOverCallBack);  // the layer's own report comes from showVideoAd
    WaitForJavaReports();
    EXPECT_EQ(granted, 0);  // nothing runs on Java's threads
    // Two frames, so that a second grant arriving one frame late would be counted too.
    scene.Step(Scene::kHeadlessFrame);
    scene.Step(Scene::kHeadlessFrame);

    EXPECT_EQ(granted, 1);
    EXPECT_EQ(grantedOn, std::this_thread::get_id());
    EXPECT_FALSE(AdCtrl::pendingVideo());
}

}  // namespace
