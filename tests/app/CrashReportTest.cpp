// The window's crash report, through the real binary: a fatal signal leaves the
// input journal's tail and the log in the data folder, says where on stderr,
// and still ends the program by that signal. The tail of a short session
// replays to the same digests.
#ifdef HAYFIELD_HAS_WINDOW

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/AutomationRunner.h"
#include "app/GameSession.h"
#include "app/ReplayMode.h"
#include "support/TempFolder.h"

namespace {

// A file that cannot be opened reads as empty text, so the wait loop below can poll for the record
// file before the game has created it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first match in directory order, or an empty string when nothing matches; a missing
// folder throws.
std::string FileStartingWith(const std::string& dir, const std::string& prefix,
                             const std::string& extension) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() == extension)
            return entry.path().string();
    }
    return "";
}

// After the fork the child turns into the game through execl, while the parent gets its process id
// to signal and wait for.
pid_t StartWindow(const TempFolder& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The redirection survives the exec, so what the game says on stderr lands in the file the
        // test reads.
        freopen(dir.File("stderr.txt").c_str(), "w", stderr);
        const std::string data = dir.File("data"), journal = dir.File("record.hfs");
        execl(HAYFIELD_BINARY, "hayfield", "--size", "135x240", "--data-dir", data.c_str(),
              "--record", journal.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers copied from the test
        // process, and the plain exit code then fails the signal check.
        _exit(127);
    }
    return pid;
}

TEST(CrashReport, AFatalSignalLeavesTheJournalTailAndTheLogInTheDataFolder) {
    TempFolder dir{"hayfield-crash"};
    const pid_t pid = StartWindow(dir);
    // A failed fork gives -1, and kill with -1 would signal every process this user may signal, so
    // the test must stop here.
    ASSERT_GT(pid, 0);
    // The --record file is flushed while the game runs, not only at its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Digest 120 means at least two digests have been written, which the replay at the end counts
    // on. The space after the number keeps 1200 from matching.
    while (ReadFile(dir.File("record.hfs")).find("# digest 120 ") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGSEGV);
    int status = 0;
    // Waiting for the child to end also ensures that its crash files are no longer being written
    // when they are read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A handler that ended the game with an ordinary exit code would fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;

    const std::string data = dir.File("data");
    const std::string tail = FileStartingWith(data, "crash-", ".hfs");
    const std::string log = FileStartingWith(data, "crash-", ".log");
    ASSERT_FALSE(tail.empty());
    ASSERT_FALSE(log.empty());
    const std::string said = ReadFile(dir.File("stderr.txt"));
    EXPECT_NE(said.find("hayfield: crashed (Segmentation fault); the input journal's tail is in " +
                        tail + " and the log in " + log),
              std::string::npos)
        << said;
    EXPECT_EQ(ReadFile(log).rfind("# hayfield crashed: Segmentation fault\n", 0), 0u);
    EXPECT_NE(ReadFile(log).find("--json--:"), std::string::npos) << "the game's own log lines";

    const std::string journal = ReadFile(tail);
    EXPECT_EQ(journal.rfind("# hayfield input journal", 0), 0u);
    EXPECT_NE(journal.find("\n# digest 120 "), std::string::npos);
    // The --record file got its last lines too.
    const std::string lastDigest = journal.substr(journal.rfind("# digest "));
    // Only the digest's own line is compared, since other text may follow it in the tail.
    EXPECT_NE(ReadFile(dir.File("record.hfs")).find(lastDigest.substr(0, lastDigest.find('\n'))),
              std::string::npos);

    AppOptions given;
    given.headless = true;
    given.replay = tail;
    given.dataDir = dir.File("replayed");
    const ReplayPlan plan = PrepareReplay(given);
    GameSession replayed(plan.options);
    AutomationRunner runner(replayed);
    // The journal serves twice: its path gives the session's options above, and its text is the
    // script the runner executes.
    std::istringstream script(journal);
    std::ostringstream answers;
    runner.Run(script, answers);
    EXPECT_GE(runner.digests().checked(), 2);
    EXPECT_FALSE(runner.digests().departed()) << runner.digests().Summary();
}

}  // namespace

#endif
