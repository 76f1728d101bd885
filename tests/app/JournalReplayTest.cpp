// Record and replay: a scripted headless session written as an input journal,
// then replayed from its header to the same state at every digest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AutomationRunner.h"
#include "app/GameSession.h"
#include "app/JournalHeader.h"
#include "app/JournalLines.h"
#include "app/ReplayMode.h"
#include "app/ScriptCommand.h"
#include "app/StateReport.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/Scene.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

// Touches, clicks, a multi-line config answer, a rewarded video watched to its
// end (an upgrade granted) and a travel from map 2 back to map 1 through the map view.
constexpr const char* kSession =
    R"(answer config 200 "{\n  \"inAudit\": false,\n  \"isDebug\": true\n}"
respond region 200 {"cityBlock":false}
native AdInitCallBack
seconds 1.5
native NativeHideCallBack interstitial
drive 0 -300 1
teleport 6.5 17
seconds 1.5
click Hud/UpgradeView/Window/Rows/Saw/sawNumLev/AdBtn
seconds 0.5
native VideoOverCallBack
frames 2
click Hud/UpgradeView/Window/CloseBtn
touch down 300 1500
frames 1
touch move 320.25 1300.5
frames 40
touch up
teleport -9 18
seconds 1
click Hud/MapView/Scroll/Content/Map1/GoBtn
seconds 3
)";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run leaves to compare: the runner's answers, the state at the end as JSON text, and the
// count of digests checked and matched.
struct SessionRun {
    std::string answers;
    std::string finalState;
    nlohmann::ordered_json summary;
};

// Runs a script from start to end in a session of its own. The state and the summary are taken
// after the last command and before the session is destroyed on return.
SessionRun Play(const AppOptions& options, const std::string& script) {
    GameSession session(options);
    AutomationRunner runner(session);
    std::istringstream in(script);
    std::ostringstream out;
    runner.Run(in, out);
    return {out.str(), BuildStateReport(session).dump(), runner.digests().Summary()};
}

// With fake HTTP and manual native calls, server answers and ad callbacks come from the script's
// answer, respond and native lines, so a run needs no server or ad.
AppOptions Headless(const std::string& dataDir) {
    AppOptions o;
    o.headless = true;
    o.http = HttpMode::Fake;
    o.native = NativeMode::Manual;
    o.dataDir = dataDir;
    return o;
}

// The journal is used twice: PrepareReplay turns it into the session's options, and its whole text
// is then played as the script. The data folder must not hold other saved keys, or this throws.
SessionRun Replay(const std::string& journal, const std::string& dataDir) {
    AppOptions given = Headless(dataDir);
    given.replay = journal;
    const ReplayPlan plan = PrepareReplay(given);
    return Play(plan.options, ReadFile(journal));
}

struct RecordedSession : ::testing::Test {
    TempFolder dir{"hayfield-journal"};
    // Must stay below dir, because its initial value is built from that folder.
    std::string journal = dir.File("session.hfs");
    SessionRun recorded;

    void SetUp() override {
        {  // map 2 is already unlocked, so the recorded header carries saved keys
            std::filesystem::create_directories(dir.File("played"));
            // The store lives in an inner scope so that it is closed before the session opens the
            // same folder.
            SqlitePreferenceStore store(SqlitePreferenceStore::FileIn(dir.File("played")));
            store.SetInt("level", 2);
            store.SetFloat("money", 12.5f);
        }
        AppOptions o = Headless(dir.File("played"));
        o.record = journal;
        recorded = Play(o, kSession);
        // A failed command shows up as an error in the answers and does not stop the script, so
        // without this check a broken recording would go on to the tests.
        ASSERT_EQ(recorded.answers.find("error"), std::string::npos) << recorded.answers;
    }
};

TEST_F(RecordedSession, ReplaysToTheSameStateAtEveryDigest) {
    const std::string text = ReadFile(journal);
    // The clock and digest lines are not in the script; the recorder adds them. The config
    // answer's line breaks must appear as a backslash and n, keeping the command on one line.
    for (const char* line : {"# prefs {\"level\":2,\"money\":12.5}", "\nanswer config 200 \"{\\n",
                             "\nnative VideoOverCallBack\n", "\nclock ",
                             "\nclick Hud/MapView/Scroll/Content/Map1/GoBtn\n",
                             "\ntouch move 320.25 1300.5\n", "\n# digest 60 "})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    const SessionRun replayed = Replay(journal, dir.File("replayed"));
    EXPECT_EQ(replayed.answers.find("error"), std::string::npos) << replayed.answers;
    const auto& s = replayed.summary;
    // The script's 8.5 seconds and 43 frames make roughly 553 steps at 60 a second, so nine
    // digests at one every 60 steps. The floor keeps the next check from passing with nothing
    // compared.
    EXPECT_GE(s["digests"].get<int>(), 8);
    EXPECT_EQ(s["matched"], s["digests"]);
    EXPECT_TRUE(s["departs"].is_null());
    EXPECT_EQ(replayed.finalState, recorded.finalState);
    // Two runs that failed alike would still be equal, so the results are checked too: the travel
    // ended on map 1 and the video granted the saw upgrade.
    EXPECT_NE(recorded.finalState.find("\"nowStayLevel\":1"), std::string::npos);
    EXPECT_NE(recorded.finalState.find("\"sawNumLev\":1"), std::string::npos);
}

TEST_F(RecordedSession, AChangedInputIsReportedWhereTheReplayDeparts) {
    std::string text = ReadFile(journal);
    const size_t move = text.find("touch move 320.25 1300.5");
    ASSERT_NE(move, std::string::npos);
    // Both texts are 24 characters long, so only the touch's x changes, by 100 pixels, and the
    // rest of the journal stays as recorded.
    text.replace(move, 24, "touch move 420.25 1300.5");
    const std::string changed = dir.File("changed.hfs");
    std::ofstream(changed) << text;
    // The digest lines before the change still match; the first one after it does not.
    int step = 0;
    // Finds the last digest before the change. Its step number starts after the 9 characters of
    // the prefix, and stoi stops at the space behind it.
    std::istringstream lines(text.substr(0, move));
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("# digest ", 0) == 0) step = std::stoi(l.substr(9));

    const SessionRun replayed = Replay(changed, dir.File("replayed"));
    ASSERT_TRUE(replayed.summary["departs"].is_array()) << replayed.summary;
    // The pair holds the last step that matched and the first that did not. Roughly 273 steps
    // precede the move, so that is 240 and 300.
    EXPECT_EQ(replayed.summary["departs"][0], step);
    EXPECT_EQ(replayed.summary["departs"][1], step + 60);
    EXPECT_NE(
        replayed.answers.find("the replay departs from the recording between step " +
                              std::to_string(step) + " and step " + std::to_string(step + 60)),
        std::string::npos)
        << replayed.answers;
}

TEST_F(RecordedSession, AReplayNeverOverwritesOtherSavedProgress) {
    // The folder the session played in now holds different keys than its start.
    EXPECT_THROW(Replay(journal, dir.File("played")), std::runtime_error);
    dir.Write("not-a-journal.hfs", "frames 10\n");
    // A plain script is refused even with an unused data folder, since it has no journal header to
    // take the start from.
    EXPECT_THROW(Replay(dir.File("not-a-journal.hfs"), dir.File("fresh")), JournalError);
}

// The texts cover what could break a one-line quoted form: nothing at all, line breaks,
// backslashes, control bytes, multi-byte characters and a zero byte. The last is built by count,
// because a literal would end there.
TEST(JournalLines, QuotedTextsComeBackByteForByte) {
    for (const std::string& text : {std::string(""), std::string("{\n  \"a\": \"b\\\\c\"\r\n}\t"),
                                    std::string("\x01\x1f\x7f end"), std::string("价格 \"x\""),
                                    std::string(1, '\0') + "after nul"}) {
        const std::string quoted = QuoteText(text);
        // Scripts are read line by line, so a raw line break would cut the command in two.
        EXPECT_EQ(quoted.find('\n'), std::string::npos);
        EXPECT_EQ(UnquoteText(quoted), text) << quoted;
    }
    // Refused, in order: no text, a lone quote, no quotes, no closing quote, an unknown escape, a
    // hex escape one digit short, and a bare quote inside the text.
    for (const char* bad : {"", "\"", "no quotes", "\"open", "\"bad \\q\"", "\"\\x4\"", "\"a\"b\""})
        EXPECT_FALSE(UnquoteText(bad).has_value()) << bad;
}

// Equality is exact on purpose: a touch rounded in the journal could lead the replay to another
// state. One third has no short decimal form, and 3.4e38 is close to the largest float.
TEST(JournalLines, NumbersReadBackAsTheSameFloat) {
    for (const float v : {0.f, 540.f, 320.25f, 1.f / 3.f, 1080.f * 0.7f, -12.0625f, 3.4e38f})
        EXPECT_EQ(std::stof(FloatText(v)), v) << FloatText(v);
}

TEST(JournalOptions, ReplayAndRecordRefuseWhatTheyCannotDo) {
    using Args = std::vector<std::string>;
    for (const Args& args : {Args{"--replay", "a.hfs", "--script", "b.hfs"},
                             Args{"--headless", "--replay", "a.hfs", "--bot"},
                             Args{"--headless", "--bot", "--record", "a.hfs"}, Args{"--record"}})
        EXPECT_THROW(ParseAppOptions(args), OptionError) << args[0] << " " << args[1];
    // A replay may itself be recorded, so these two options are accepted together.
    const AppOptions o = ParseAppOptions({"--headless", "--replay", "a.hfs", "--record", "b.hfs"});
    EXPECT_EQ(o.replay, "a.hfs");
    EXPECT_EQ(o.record, "b.hfs");
}

TEST(JournalCommands, BadArgumentsAreErrorsAndChangeNothing) {
    TempFolder dir{"hayfield-journal-commands"};
    GameSession session(Headless(dir.path()));
    AutomationRunner runner(session);
    for (const char* line :
         {"screen 0 960", "screen 540", "screen wide 960", "clock -5", "clock 12.5", "clock",
          "answer config 200 unquoted", "answer config 200 \"open", "answer other 200 \"\"",
          "answer config 2000 \"\"", "touch down 1 2 x", "touch up 1 2", "touch down 1 2 3 4"}) {
        // These lines still parse as commands; it is Execute that finds the arguments bad, and it
        // answers with an error instead of throwing.
        const auto cmd = ParseScriptLine(line, 1);
        ASSERT_TRUE(cmd);
        EXPECT_TRUE(runner.Execute(*cmd).contains("error")) << line;
    }
    // Still the starting size, so no refused screen command was applied in part.
    EXPECT_EQ(session.scene().touch().screenSize(), Vec2(1080, 1920));
    // A good answer reaches the waiting request with its bytes as they were quoted.
    const auto good = ParseScriptLine(R"(answer region 200 "{\"cityBlock\":\n true}")", 2);
    // This uses up the waiting region request, which is why the same kind of answer fails right
    // after it.
    EXPECT_FALSE(runner.Execute(*good).contains("error"));
    EXPECT_TRUE(runner.Execute(*ParseScriptLine("answer region 200 \"\"", 3)).contains("error"))
        << "nothing left to answer";
}

}  // namespace
