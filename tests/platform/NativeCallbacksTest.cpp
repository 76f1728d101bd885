/*
 * Exercises a queue of named reports: Register ties a handler to a receiver and method name, Post
 * stores a report, and Deliver runs the handlers for what was stored, writing failures to the Log
 * it is given. No handler runs at Post time, so the tests post first, deliver, and then look at
 * what the handlers wrote down. The last test posts from several threads while the main thread
 * delivers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/NativeCallbacks.h"

namespace {

// The handlers made by Listen capture this, so a Receiver must not be copied or moved once it
// listens.
struct Receiver {
    NativeCallbacks callbacks;
    Log log;
    std::vector<std::string> got;

    void Listen(const std::string& method) {
        // The method name is captured by value because the handler runs long after the reference
        // passed to Listen may have ended.
        callbacks.Register("VideoAdCtrl", method, [this, method](const std::string& arg) {
            got.push_back(method + ":" + arg);
        });
    }
};

TEST(NativeCallbacks, DeliversInPostingOrderOnlyWhenDelivered) {
    Receiver r;
    r.Listen(kAdInitCallBack);
    r.Listen(kNativeHideCallBack);
    r.callbacks.Post("VideoAdCtrl", kNativeHideCallBack, "big");
    r.callbacks.Post("VideoAdCtrl", kAdInitCallBack, "");
    r.callbacks.Post("VideoAdCtrl", kNativeHideCallBack, "interstitial");
    EXPECT_TRUE(r.got.empty());
    EXPECT_EQ(r.callbacks.pending(), 3u);

    r.callbacks.Deliver(r.log);
    // Posting order counts, not the order of Listen calls: the init handler was registered first,
    // yet "big" was posted before it.
    EXPECT_EQ(r.got, (std::vector<std::string>{"NativeHideCallBack:big", "AdInitCallBack:",
                                               "NativeHideCallBack:interstitial"}));
    EXPECT_EQ(r.callbacks.pending(), 0u);
    r.callbacks.Deliver(r.log);
    EXPECT_EQ(r.got.size(), 3u);
}

TEST(NativeCallbacks, UnknownReceiverOrMethodLogsOneLineAndDeliveryGoesOn) {
    Receiver r;
    r.Listen(kVideoOverCallBack);
    r.callbacks.Post("Nobody", kVideoOverCallBack, "");
    r.callbacks.Post("VideoAdCtrl", "NoSuchCallBack", "x");
    r.callbacks.Post("VideoAdCtrl", kVideoOverCallBack, "");
    r.callbacks.Deliver(r.log);

    EXPECT_EQ(r.got, std::vector<std::string>{"VideoOverCallBack:"});
    ASSERT_EQ(r.log.AllLines().size(), 2u);
    EXPECT_NE(r.log.AllLines()[0].find("Nobody"), std::string::npos);
    EXPECT_NE(r.log.AllLines()[1].find("NoSuchCallBack"), std::string::npos);
}

TEST(NativeCallbacks, ThrowingHandlerIsLoggedAndTheNextReportStillArrives) {
    Receiver r;
    r.callbacks.Register("VideoAdCtrl", kOnErrorBack,
                         [](const std::string&) { throw std::runtime_error("tip view missing"); });
    r.Listen(kVideoOverCallBack);
    r.callbacks.Post("VideoAdCtrl", kOnErrorBack, "");
    r.callbacks.Post("VideoAdCtrl", kVideoOverCallBack, "");
    // Deliver has to catch the exception itself, or it would leave the test here and the second
    // report would never run.
    r.callbacks.Deliver(r.log);

    EXPECT_EQ(r.got, std::vector<std::string>{"VideoOverCallBack:"});
    EXPECT_TRUE(r.log.Contains("tip view missing"));
}

TEST(NativeCallbacks, ReportPostedByAHandlerWaitsForTheNextFrame) {
    Receiver r;
    r.Listen(kVideoOverCallBack);
    r.callbacks.Register("VideoAdCtrl", kAdInitCallBack, [&r](const std::string&) {
        r.callbacks.Post("VideoAdCtrl", kVideoOverCallBack, "again");
        // Replacing the running handler must not pull it out from under itself.
        r.callbacks.Register("VideoAdCtrl", kAdInitCallBack, [](const std::string&) {});
    });
    r.callbacks.Post("VideoAdCtrl", kAdInitCallBack, "");
    // This call handles only what was queued when it began. The "again" report posted from inside
    // the handler stays for the second call.
    r.callbacks.Deliver(r.log);
    EXPECT_TRUE(r.got.empty());
    r.callbacks.Deliver(r.log);
    EXPECT_EQ(r.got, std::vector<std::string>{"VideoOverCallBack:again"});
}

TEST(NativeCallbacks, ReportsFromManyThreadsAllArriveEachInItsThreadsOrder) {
    Receiver r;
    std::vector<std::string> args;
    // args has no lock: the test relies on handlers running inside Deliver on this thread, not
    // inside Post on a poster's.
    r.callbacks.Register("VideoAdCtrl", kNativeHideCallBack,
                         [&args](const std::string& arg) { args.push_back(arg); });
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&r, t] {
            for (int i = 0; i < kEach; ++i)
                r.callbacks.Post("VideoAdCtrl", kNativeHideCallBack,
                                 std::to_string(t) + ":" + std::to_string(i));
        });
    // Deliver while the posters run, as the frame loop would (between frames it
    // yields; a loop that never does starves the posters under an emulator).
    while (args.size() < kThreads * kEach) {
        r.callbacks.Deliver(r.log);
        std::this_thread::yield();
    }
    // Destroying a thread that is still joinable ends the program, so the join is needed even when
    // all 2000 reports have arrived.
    for (auto& th : threads) th.join();

    // next[t] is the number expected next from thread t. Threads may interleave, so 2:0, 0:0, 2:1
    // passes, but 2:1 ahead of 2:0 fails.
    std::vector<int> next(kThreads, 0);
    for (const auto& a : args) {
        int t = std::stoi(a.substr(0, a.find(':')));
        int i = std::stoi(a.substr(a.find(':') + 1));
        EXPECT_EQ(i, next[t]++) << a;
    }
    EXPECT_TRUE(r.log.AllLines().empty());
}

}  // namespace
