/*
 * Calls a Java test host through JniHostActivity and checks both directions of the bridge: method
 * calls going into Java and reports coming back from Java threads. The fixture makes a new Java
 * host for each test, and TakeCalls reads back what that host recorded. Reports enter the static
 * JniCallbackSink, pass to the installed NativeCallbacks and reach a handler when Deliver runs,
 * which in the scene test happens on a step. The tests share the sink and the JVM, so each one
 * resets the sink and releases its Java references at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestJvm.h"
#include "platform/base/Log.h"
#include "platform/jni/JavaStrings.h"
#include "platform/jni/JniActivitySource.h"
#include "platform/jni/JniCallbackSink.h"
#include "platform/jni/JniHostActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/NativeCallbacks.h"

namespace {

using Calls = std::vector<std::vector<std::string>>;
// The Java host is given this name and its reports arrive under it, so the receiving object or
// handler must be registered with the same name.
constexpr const char* kReceiver = "VideoAdCtrl";

// The Java test host activity, with helpers to read what it recorded.
class JniBridge : public ::testing::Test {
  protected:
    void SetUp() override {
        env = TestJvm::Get().env();
        // Local references made on this thread during the test live in this frame, and the pop in
        // TearDown frees them together.
        ASSERT_EQ(env->PushLocalFrame(256), JNI_OK);
        hostClass = env->FindClass("hayfield/test/TestHostActivity");
        ASSERT_NE(hostClass, nullptr);
        ASSERT_TRUE(JniCallbackSink::RegisterNatives(env, hostClass, log));
        activity = NewHost();
    }
    void TearDown() override {
        // The sink is static and outlives the test, while the callbacks a test installs are locals
        // of its body.
        JniCallbackSink::Reset();
        EXPECT_FALSE(env->ExceptionCheck());
        env->PopLocalFrame(nullptr);
        // A warning printed by the JVM would not fail a call by itself, so its output is searched
        // for one.
        for (const auto& line : TestJvm::Get().TakeOutput())
            EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    }

    jobject NewHost() {
        jmethodID make = env->GetMethodID(hostClass, "<init>", "(Ljava/lang/String;)V");
        return env->NewObject(hostClass, make, JavaStrings::ToJava(env, kReceiver));
    }
    // Every call recorded since the last take; waits for the host's report threads.
    Calls TakeCalls(jobject host) {
        jmethodID take = env->GetMethodID(hostClass, "takeCalls", "()[[Ljava/lang/String;");
        auto rows = static_cast<jobjectArray>(env->CallObjectMethod(host, take));
        // Few JNI calls are allowed while an exception is pending. ExceptionDescribe prints it and
        // also clears it, so the environment can be used again afterwards.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            ADD_FAILURE() << "takeCalls threw";
            return {};
        }
        Calls out;
        for (jsize i = 0; i < env->GetArrayLength(rows); ++i) {
            auto row = static_cast<jobjectArray>(env->GetObjectArrayElement(rows, i));
            auto& call = out.emplace_back();
            for (jsize k = 0; k < env->GetArrayLength(row); ++k) {
                auto text = static_cast<jstring>(env->GetObjectArrayElement(row, k));
                call.push_back(JavaStrings::FromJava(env, text));
                // References are dropped as the loop goes, so a long record does not pile them up
                // in the local frame.
                env->DeleteLocalRef(text);
            }
            env->DeleteLocalRef(row);
        }
        env->DeleteLocalRef(rows);
        return out;
    }
    void SetThrowIn(jobject host, const std::string& method) {
        jfieldID field = env->GetFieldID(hostClass, "throwIn", "Ljava/lang/String;");
        env->SetObjectField(host, field, JavaStrings::ToJava(env, method));
    }
    void StartAdLayer(jobject host) {
        env->CallVoidMethod(host, env->GetMethodID(hostClass, "start", "()V"));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(env->ExceptionCheck());
    }
    int JavaCodePoints(const std::string& text) {
        jmethodID count = env->GetStaticMethodID(hostClass, "codePoints", "(Ljava/lang/String;)I");
        int n = env->CallStaticIntMethod(hostClass, count, JavaStrings::ToJava(env, text));
        EXPECT_FALSE(env->ExceptionCheck());
        return n;
    }

    JNIEnv* env = nullptr;
    jclass hostClass = nullptr;
    jobject activity = nullptr;
    Log log;
};

TEST_F(JniBridge, EveryAdMethodReachesJavaByNameWithItsArguments) {
    JniHostActivity host(TestJvm::Get().vm(), activity, log);
    ASSERT_TRUE(host.available());
    Calls expected;
    for (const auto& m : kHostMethods) {
        std::vector<std::string> args;
        for (int i = 0; i < m.argCount; ++i) args.push_back("arg" + std::to_string(i));
        // The call goes out before the name is put in front, because the host records a row as the
        // name followed by its arguments. A method with two arguments is expected as its name,
        // "arg0", "arg1".
        host.Call(std::string(m.name), args);
        args.insert(args.begin(), std::string(m.name));
        expected.push_back(args);
    }
    EXPECT_EQ(TakeCalls(activity), expected);
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(log.AllLines().empty()) << log.AllLines().front();
}

TEST_F(JniBridge, TextCrossesTheBridgeUnchanged) {
    JniHostActivity host(TestJvm::Get().vm(), activity, log);
    const std::string tip = "广告拉取失败，请稍后重试！", hay = "🌾 bale", empty;
    host.Call("showNativeInterAd222", {tip, hay, empty});
    EXPECT_EQ(TakeCalls(activity), (Calls{{"showNativeInterAd222", tip, hay, empty}}));
    // One sheaf, one space and four letters make 6. Counting is done in Java, where a sheaf split
    // into two broken halves would show as a different number.
    EXPECT_EQ(JavaCodePoints(hay), 6);         // the sheaf is one character in Java, not two
    EXPECT_EQ(JavaCodePoints("\xE5\xB9"), 1);  // a cut-off character arrives as one U+FFFD
}

TEST_F(JniBridge, JavaExceptionInAMethodIsLoggedAndTheNextCallStillWorks) {
    JniHostActivity host(TestJvm::Get().vm(), activity, log);
    SetThrowIn(activity, "showInsertImg");
    host.Call("showInsertImg", {});
    // Call runs on this same thread, so it must have cleared the Java exception before returning.
    // The throwing method still appears in the record below.
    EXPECT_FALSE(env->ExceptionCheck());
    host.Call("showAgreedmentView", {});
    EXPECT_EQ(TakeCalls(activity), (Calls{{"showInsertImg"}, {"showAgreedmentView"}}));
    EXPECT_TRUE(
        log.Contains("showInsertImg threw java.lang.IllegalStateException: ad layer broke"));
}

TEST_F(JniBridge, MethodTheActivityLacksIsLoggedOnceAndNeverCalled) {
    JniHostActivity host(TestJvm::Get().vm(), activity, log);
    host.Call("showNoSuchAd", {});
    host.Call("showNoSuchAd", {});
    // The signature is part of the lookup, so this counts as a second missing method with its own
    // log line. Three calls thus give two lines, as the repeat of showNoSuchAd adds none.
    host.Call("showVideoAd", {"unexpected"});  // no one-argument form exists
    EXPECT_TRUE(TakeCalls(activity).empty());
    EXPECT_TRUE(log.Contains("no method showNoSuchAd()V"));
    EXPECT_TRUE(log.Contains("no method showVideoAd(Ljava/lang/String;)V"));
    size_t missing = 0;
    for (const auto& line : log.AllLines()) missing += line.find("no method") != std::string::npos;
    EXPECT_EQ(missing, 2u);
}

TEST_F(JniBridge, ThreadTheJvmDoesNotKnowIsAttachedForTheCall) {
    JniHostActivity host(TestJvm::Get().vm(), activity, log);
    // A new std::thread has no JNI environment of its own, so Call has to attach it before it can
    // reach Java.
    std::thread frameThread([&host] { host.Call("showNativeBigAd", {}); });
    frameThread.join();
    EXPECT_EQ(TakeCalls(activity), (Calls{{"showNativeBigAd"}}));
}

TEST_F(JniBridge, ActivitySourceTakesTheActivityOnceAndNoneMeansNoHost) {
    int asked = 0;
    bool give = false;
    JniActivitySource source(
        TestJvm::Get().vm(),
        [&]() -> jobject {
            ++asked;
            // A fresh local reference is handed out, so the fixture's own stays valid even if the
            // source deletes the one it gets.
            return give ? env->NewLocalRef(activity) : nullptr;
        },
        log);
    EXPECT_EQ(source.CurrentActivity(), nullptr);
    give = true;
    IHostActivity* host = source.AsAccessor()();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(source.CurrentActivity(), host);
    // The first request got null, which is not remembered; the second got the activity. The third
    // reused the host without asking.
    EXPECT_EQ(asked, 2);
    host->Call("showVideoAd", {});
    EXPECT_EQ(TakeCalls(activity), (Calls{{"showVideoAd"}}));

    JniHostActivity none(TestJvm::Get().vm(), nullptr, log);
    EXPECT_FALSE(none.available());
    none.Call("showVideoAd", {});  // dropped, not a crash
}

// Records which thread and frame each report arrived on.
class ReportReceiver : public Component {
  public:
    struct Arrival {
        std::string method, arg;
        std::thread::id thread;
        uint64_t frame;
    };
    // Must be set before the scene's first step, because Start registers through it.
    NativeCallbacks* callbacks = nullptr;
    std::vector<Arrival> arrivals;

    void Start() override {
        for (const char* method : {kAdInitCallBack, kVideoOverCallBack, kNativeHideCallBack})
            callbacks->Register(
                gameObject().name(), method, [this, method](const std::string& arg) {
                    arrivals.push_back(
                        {method, arg, std::this_thread::get_id(), scene().frameCount()});
                });
    }
};

TEST_F(JniBridge, ReportFromAJavaThreadReachesTheReceiverOnTheFrameThread) {
    Scene scene;
    NativeCallbacks callbacks;
    scene.AddFramePoller([&] { callbacks.Deliver(scene.log()); });
    auto* receiver = scene.CreateObject(kReceiver)->AddComponent<ReportReceiver>();
    receiver->callbacks = &callbacks;
    JniCallbackSink::Install(&callbacks);
    scene.Step(Scene::kHeadlessFrame);  // the receiver starts and registers

    JniHostActivity host(TestJvm::Get().vm(), activity, log);
    StartAdLayer(activity);
    host.Call("showVideoAd", {});
    host.Call("showNativeInterAd222", {"", "False", "1000"});
    TakeCalls(activity);  // every Java report thread has finished posting
    // The reports have been posted by now but wait for the next step, whose poller delivers them
    // on this thread.
    EXPECT_TRUE(receiver->arrivals.empty());
    scene.Step(Scene::kHeadlessFrame);

    ASSERT_EQ(receiver->arrivals.size(), 3u);
    std::vector<std::string> got;
    for (const auto& a : receiver->arrivals) {
        got.push_back(a.method + ":" + a.arg);
        EXPECT_EQ(a.thread, std::this_thread::get_id());
        // The step that started the receiver was frame 1, so the delivery falls in frame 2.
        EXPECT_EQ(a.frame, 2u);
    }
    std::sort(got.begin(), got.end());  // three Java threads: their order is theirs
    EXPECT_EQ(got, (std::vector<std::string>{"AdInitCallBack:", "NativeHideCallBack:interstitial",
                                             "VideoOverCallBack:"}));
}

TEST_F(JniBridge, ReportSentBeforeTheGameIsReadyIsKeptUntilInstall) {
    StartAdLayer(activity);
    TakeCalls(activity);
    // No callbacks are installed yet, so the one report sent by starting the ad layer waits in the
    // sink.
    EXPECT_EQ(JniCallbackSink::waiting(), 1u);

    NativeCallbacks callbacks;
    std::vector<std::string> got;
    callbacks.Register(kReceiver, kAdInitCallBack,
                       [&](const std::string&) { got.push_back("init"); });
    // The handler is registered first, so it is in place when the waiting report is handed over
    // and Deliver runs.
    JniCallbackSink::Install(&callbacks);
    EXPECT_EQ(JniCallbackSink::waiting(), 0u);
    callbacks.Deliver(log);
    EXPECT_EQ(got, std::vector<std::string>{"init"});
}

}  // namespace
