/*
 * Runs the two start-up requests, configuration and region, against a fake HTTP client and checks
 * what each kind of answer leaves in the log, the probe's events, HttpCtrl and StateData. Launch
 * registers the probe before it creates the start object, which sends both requests. A test then
 * answers them by name, "config" or "region", and steps frames, since the waiting fetches go on
 * only as the scene runs. The body test skips the scene and hands texts straight to HttpCtrl.
 * HttpCtrl, StateData and EventManager hold static state, so rounds within one test need
 * ResetServices between them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "StartupFixture.h"
#include "platform/services/FakeHttpClient.h"

namespace {

class StartupFetchTest : public StartupFixture {
  protected:
    // Status 0 stands for a failed transfer, with the body argument then carrying the error
    // message. Callers check results at once, so the single frame after the replies has to be
    // enough for both fetches to finish.
    void Answer(long configStatus, const std::string& configBody, long cityStatus,
                const std::string& cityBody) {
        Launch(http, "cfg.example", "geo.example");
        Frames(1);
        ASSERT_TRUE(http.Respond("config", configStatus, configBody));
        ASSERT_TRUE(http.Respond("region", cityStatus, cityBody));
        Frames(1);
    }
    FakeHttpClient http;
};

TEST_F(StartupFetchTest, AddressesCarryOneRandomNumberEachForTheWholeRun) {
    Launch(http, "cfg.example", "https://geo.example:8443/");
    ASSERT_EQ(http.requestedUrls().size(), 2u);  // both sent at creation, configuration first
    const std::regex config(R"(https://cfg\.example/Verdanta/20220420_2/varoru\.json\?j=(\d+))");
    const std::regex city(R"(https://geo\.example:8443/ip2Region\?j=(\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(http.requestedUrls()[0], m, config)) << http.requestedUrls()[0];
    // Both ends of the range, 1 and 9999, are allowed. The region's number only has to consist of
    // digits.
    EXPECT_GE(std::stoi(m[1]), 1);
    EXPECT_LE(std::stoi(m[1]), 9999);
    ASSERT_TRUE(std::regex_match(http.requestedUrls()[1], m, city)) << http.requestedUrls()[1];
    // The getters must give the address already sent, so the number is held and not drawn again on
    // each call.
    EXPECT_EQ(HttpCtrl::jsonUrl(), http.requestedUrls()[0]);
    EXPECT_EQ(HttpCtrl::cityUrl(), http.requestedUrls()[1]);

    // A second start in the same run asks the very same addresses.
    scene.CreateObject("Again")->AddComponent<GameStartCtrl>();
    // The second start appends its requests in the same order, so entry 2 pairs with 0 and entry 3
    // with 1.
    EXPECT_EQ(http.requestedUrls()[2], http.requestedUrls()[0]);
    EXPECT_EQ(http.requestedUrls()[3], http.requestedUrls()[1]);
}

TEST_F(StartupFetchTest, NoNetworkKeepsEveryDefault) {
    Answer(0, "Cannot resolve destination host", 0, "Cannot resolve destination host");
    EXPECT_TRUE(probe.events.empty());
    EXPECT_FALSE(HttpCtrl::GetJsonDic().has_value());
    // The word after the tag is True only for an HTTP error status. A failed transfer logs False,
    // as a good answer does, so the text after the dashes has to tell them apart.
    EXPECT_TRUE(LogHas("--json--:False---------Cannot resolve destination host"));
    EXPECT_FALSE(scene.log().Contains("--city--"));  // the region failure is silent
    EXPECT_EQ(StateData::GetBtnScale(), 1000);
    EXPECT_EQ(StateData::GetDropBuffDelayTime(), 30);
    EXPECT_FALSE(StateData::GetAuditState());
    EXPECT_FALSE(StateData::GetIsDebug());
    EXPECT_EQ(StateData::GetNativeInsertDelayTime(), 30000);
    EXPECT_EQ(StateData::GetNativeBigDelayTime(), 30000);
    EXPECT_EQ(StateData::GetRewardViewDelayTime(), 30000);
    // A key without a value reads as an empty string.
    EXPECT_EQ(StateData::GetValue("canBtnAni"), "");
}

TEST_F(StartupFetchTest, EmptyHostsSendNothingAndEndAsNetworkErrors) {
    Launch(http, "", "");
    EXPECT_EQ(http.PendingCount(), 0u);
    Frames(2);
    EXPECT_TRUE(probe.events.empty());
    EXPECT_TRUE(LogHas("--json--:False---------no host set"));
    // Without a request there is no reply to wait for, yet both routines must still end and not
    // wait forever.
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST_F(StartupFetchTest, HttpErrorStatusLogsTrueAndKeepsDefaults) {
    // The region body would block the region if it were read, so the flag staying false shows that
    // the body of an error status is ignored.
    Answer(404, "<html>gone</html>", 500, "{\"cityBlock\":true}");
    EXPECT_TRUE(probe.events.empty());
    EXPECT_TRUE(LogHas("--json--:True---------HTTP error 404"));
    EXPECT_FALSE(StateData::cityblock);
}

TEST_F(StartupFetchTest, AGoodConfigurationIsHeldAndRead) {
    const std::string body =
        R"({"inAudit":true,"isDebug":false,"canBtnAni":true,"delayShowTime":1500,)"
        R"("btnScale":800,"nativeInsertDelayTime":"45000","nativeBigDelayTime":2500.5,)"
        R"("rewardViewDelayTime":3501.5,"dropBuffDelayTime":45999})";
    Answer(200, body, 200, R"({"cityBlock":false})");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"JsonGetEvent", "CityJsonGetEvent"}));
    EXPECT_TRUE(LogHas("--json--:False---------" + body));
    EXPECT_TRUE(LogHas(R"(--city--:False---------{"cityBlock":false})"));
    EXPECT_TRUE(StateData::GetAuditState());
    EXPECT_FALSE(StateData::GetIsDebug());
    // A boolean turns into text with a capital letter, a number into its plain digits.
    EXPECT_EQ(StateData::GetValue("canBtnAni"), "True");
    EXPECT_EQ(StateData::GetValue("delayShowTime"), "1500");
    EXPECT_EQ(StateData::GetBtnScale(), 800);
    EXPECT_EQ(StateData::GetNativeInsertDelayTime(), 45000);  // a decimal string
    EXPECT_EQ(StateData::GetNativeBigDelayTime(), 2500);      // halves to even
    // 3501.5 goes up to the even 3502 while 2500.5 above goes down to 2500. Rounding halves up
    // would give 2501 there, so the pair pins the rule.
    EXPECT_EQ(StateData::GetRewardViewDelayTime(), 3502);
    // The value is divided by 1000 and the fraction dropped: 45999 gives 45, where rounding would
    // give 46.
    EXPECT_EQ(StateData::GetDropBuffDelayTime(), 45);
    // The held configuration still says 800, but a blocked region takes precedence and yields
    // 1000.
    StateData::cityblock = true;
    EXPECT_EQ(StateData::GetBtnScale(), 1000);
}

TEST_F(StartupFetchTest, BlockedRegionIsSetBeforeItsListenersRun) {
    // The configuration fails here, which must not keep the region answer from being taken.
    Answer(0, "offline", 200, R"({"cityBlock":true})");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"CityJsonGetEvent"}));
    EXPECT_TRUE(probe.cityblockSeen);
    EXPECT_TRUE(StateData::cityblock);
}

TEST_F(StartupFetchTest, NullDocumentsAreAnswersWithoutContent) {
    // Starts from true, so that the false below proves the null answer reset the flag.
    StateData::cityblock = true;
    Answer(200, "null", 200, "null");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"JsonGetEvent", "CityJsonGetEvent"}));
    EXPECT_FALSE(HttpCtrl::GetJsonDic().has_value());
    EXPECT_FALSE(StateData::cityblock);
}

TEST_F(StartupFetchTest, BadBodiesChangeNothingAndDispatchNothing) {
    // (body, whether it is a configuration at all): a region answer must also carry a boolean.
    const std::vector<std::pair<std::string, bool>> bodies = {
        {"not json", false},
        {"[1,2,3]", false},
        {"\"text\"", false},
        {"42", false},
        {"", false},
        {"{\"cityBlock\":true", false},
        {std::string(200, '[') + std::string(200, ']'), false},
        {"{\"cityBlock\":1}", true},
        {"{\"other\":true}", true},
    };
    for (const auto& [body, isConfiguration] : bodies) {
        // Clearing the services also drops the listeners, so the probe is registered anew for each
        // body. Its event list belongs to the test and is cleared separately.
        ResetServices();
        EventManager::AddEvent(JsonGetEvent, &probe, &StartupProbe::DoJsonGet);
        EventManager::AddEvent(CityJsonGetEvent, &probe, &StartupProbe::DoCityJsonGet);
        probe.events.clear();
        EXPECT_EQ(HttpCtrl::TakeJsonBody(body), isConfiguration) << body;
        EXPECT_EQ(HttpCtrl::GetJsonDic().has_value(), isConfiguration) << body;
        // The last two bodies are valid objects and pass as configurations, but fail here: one has
        // the number 1 in place of a boolean, the other lacks the key.
        EXPECT_FALSE(HttpCtrl::TakeCityBody(body)) << body;
        EXPECT_FALSE(StateData::cityblock) << body;
        EXPECT_EQ(probe.events.size(), isConfiguration ? 1u : 0u) << body;
    }
}

TEST_F(StartupFetchTest, OverSizeAnswerIsANetworkError) {
    Launch(http, "cfg.example", "geo.example");
    // One byte over the limit is enough to refuse the answer, even with status 200.
    ASSERT_TRUE(http.Respond("config", 200, std::string(IHttpClient::kMaxBodyBytes + 1, ' ')));
    Frames(1);
    EXPECT_TRUE(probe.events.empty());
    EXPECT_TRUE(LogHas("--json--:False---------answer larger than 1 MiB"));
}

TEST_F(StartupFetchTest, DeactivatedStartObjectEndsBothFetches) {
    Launch(http, "cfg.example", "geo.example");
    scene.Find("GameStart")->SetActive(false);
    // The results of Respond are left unchecked, so the test holds whether or not the requests are
    // still pending.
    http.Respond("config", 200, "{}");
    http.Respond("region", 200, R"({"cityBlock":true})");
    Frames(2);
    EXPECT_TRUE(probe.events.empty());
    EXPECT_FALSE(StateData::cityblock);
}

}  // namespace
