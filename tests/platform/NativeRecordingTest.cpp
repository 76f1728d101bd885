/*
 * Checks that the recording host keeps its calls in order, hands out the new ones once and turns
 * them into JSON, and that host methods are found with their argument counts.
 */
#include <gtest/gtest.h>

#include "platform/services/HostActivity.h"
#include "platform/services/RecordingHostActivity.h"

namespace {

TEST(RecordingHostActivity, TakeCallsReturnsOnlyCallsSinceTheLastQueryAsJson) {
    RecordingHostActivity host;
    host.Call("showVideoAd", {});
    host.Call("showNativeInterAd222", {"", "False", "1000"});
    auto first = RecordingHostActivity::ToJson(host.TakeCalls());
    EXPECT_EQ(first.dump(), R"({"calls":[{"args":[],"method":"showVideoAd"},)"
                            R"({"args":["","False","1000"],"method":"showNativeInterAd222"}]})");
    // Taking empties the list, yet the "calls" key stays, with an empty array.
    EXPECT_EQ(RecordingHostActivity::ToJson(host.TakeCalls()).dump(), R"({"calls":[]})");

    host.Call("hideNativeBigAd", {});
    EXPECT_EQ(host.TakeCalls(), (std::vector<NativeCall>{{"hideNativeBigAd", {}}}));
    // The full history survives TakeCalls: 2 + 1 = 3.
    EXPECT_EQ(host.AllCalls().size(), 3u);
}

TEST(HostMethods, TheInterstitialAloneTakesArguments) {
    ASSERT_NE(FindHostMethod("showNativeInterAd222"), nullptr);
    EXPECT_EQ(FindHostMethod("showNativeInterAd222")->argCount, 3);
    EXPECT_EQ(FindHostMethod("showAgreedmentView")->argCount, 0);
    // Names must match whole; the beginning of a known one is not enough.
    EXPECT_EQ(FindHostMethod("showNativeInterAd"), nullptr);
}

}  // namespace
