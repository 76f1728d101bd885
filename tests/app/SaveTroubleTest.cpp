// What the player and the tools see when progress cannot be saved: the
// banner, the state report, the bot's exit status, and a second copy of the
// game on the same data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "BotFixture.h"
#include "app/AutomationRunner.h"
#include "app/StateReport.h"
#include "hud/SaveNoticeCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/sqlite/DataFolderLock.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "platform/ui/UiLabel.h"

namespace {

// The tests work at two levels: some step a GameSession inside the test process and read its state
// report, others start the built game as a child process and judge its exit status and printed
// text. Each prepares its data folder first, since the store or the lock must already be in its
// bad state when the game opens it.
struct GameRun {
    int status = -1;
    std::string out;
};

// The shell splits args, so a path in it must hold no spaces. Reading to end of output before
// pclose keeps the child from blocking on a full pipe.
GameRun RunGame(const std::string& args) {
    GameRun run;
    const std::string cmd = "timeout 120 " HAYFIELD_BINARY " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    const int status = pclose(p);
    // A shell ended by a signal has no exit code and gives -1; a run cut off by timeout gives 124.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SaveTrouble, ADamagedSaveShowsALastingBannerAndTheStateSaysWhy) {
    TempFolder data{"hayfield-save"};
    // The temporary stream closes at the end of this statement, so the bytes, which lack SQLite's
    // header, are on disk before the session opens the file.
    std::ofstream(SqlitePreferenceStore::FileIn(data.path()), std::ios::binary)
        << std::string(8192, 'z');
    GameSession session(BotTestOptions(data.path()));
    session.StepFrames(600);  // ten seconds of play: the banner stays
    const auto state = BuildStateReport(session);
    EXPECT_FALSE(state["store"]["ok"].get<bool>());
    EXPECT_NE(state["store"]["error"].get<std::string>(), "");
    EXPECT_EQ(state["store"]["notice"].get<std::string>(),
              SaveNoticeCtrl::FailureText({false, "", StoreTrouble::Damaged}));
    EXPECT_TRUE(session.scene().Find("Hud/SaveNotice/Banner")->activeInHierarchy());
}

TEST(SaveTrouble, AHealthyStoreShowsNoBanner) {
    BotFixture game;
    game.session->StepFrames(60);
    const auto state = BuildStateReport(*game.session);
    EXPECT_TRUE(state["store"]["ok"].get<bool>());
    EXPECT_EQ(state["store"]["notice"].get<std::string>(), "");
}

TEST(SaveTrouble, TheBotExitsNonZeroWhenItsProgressWasNotStored) {
    TempFolder data{"hayfield-save"};
    std::ofstream(SqlitePreferenceStore::FileIn(data.path()), std::ios::binary)
        << std::string(8192, 'z');
    const GameRun run = RunGame("--headless --bot --minutes 0.05 --data-dir " + data.path());
    // The exact 3 tells this outcome from a timeout's 124.
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("\"store\":{\"ok\":false"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("not stored"), std::string::npos) << run.out;
}

TEST(SaveTrouble, ASecondCopyOnTheSameDataFolderIsRefusedAtStart) {
    TempFolder data{"hayfield-save"};
    // Held until the test's scope ends, so it outlasts the child's whole run.
    DataFolderLock running(data.path());  // the first copy
    const GameRun run = RunGame("--headless --bot --minutes 0.01 --data-dir " + data.path());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("another copy of Hayfield is already running"), std::string::npos)
        << run.out;
}

}  // namespace
