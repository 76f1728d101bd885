#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/base/LogEcho.h"

namespace {

// A fault that logs every frame keeps the log at its bound: the oldest lines
// go, their count is kept, and what is taken is never given twice.
TEST(Log, KeepsItsLastLinesAndCountsTheDroppedOnes) {
    Log log(10);
    for (int i = 0; i < 4; ++i) log.Write("line " + std::to_string(i));
    EXPECT_EQ(log.TakeLines().size(), 4u);
    for (int i = 4; i < 25; ++i) log.Write("line " + std::to_string(i));
    EXPECT_EQ(log.AllLines().size(), 10u);
    EXPECT_EQ(log.dropped(), 15u);
    EXPECT_EQ(log.AllLines().front(), "line 15");
    const auto taken = log.TakeLines();  // lines 4..14 went before anyone took them
    ASSERT_EQ(taken.size(), 10u);
    EXPECT_EQ(taken.front(), "line 15");
    EXPECT_EQ(taken.back(), "line 24");
    log.Write("line 25");
    EXPECT_EQ(log.TakeLines(), std::vector<std::string>{"line 25"});
}

// Echoed lines come out whole and in order, and every one is written once
// Drain returns.
TEST(LogEcho, WritesEveryLineInOrder) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        LogEcho echo(fds[1]);
        for (int i = 0; i < 300; ++i) echo.Post("line " + std::to_string(i));
        echo.Drain();
    }
    close(fds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
    close(fds[0]);
    std::string want;
    for (int i = 0; i < 300; ++i) want += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(got, want);
}

// A window run whose stderr nobody reads (a full pipe) goes on logging: the
// frame thread only queues. The child logs far more than a pipe holds and
// then says so on a second pipe; writing stderr itself, it would never get there.
TEST(LogEcho, AStuckStderrNeverHoldsUpTheLog) {
    int err[2], said[2];
    ASSERT_EQ(pipe(err), 0);
    ASSERT_EQ(pipe(said), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(err[0]);
        close(said[0]);
        dup2(err[1], 2);
        Log log;
        log.SetEcho(true);
        for (int i = 0; i < 20000; ++i) log.Write(std::string(100, 'x'));  // 2 MB
        const char done = 'k';
        if (write(said[1], &done, 1) != 1) _exit(2);
        _exit(0);  // no destructors: the echo thread is stuck writing
    }
    close(err[1]);
    close(said[1]);
    pollfd p{said[0], POLLIN, 0};
    const int ready = poll(&p, 1, 30000);  // far past what 2 MB of queueing takes
    char c = 0;
    const bool done = ready == 1 && read(said[0], &c, 1) == 1 && c == 'k';
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(err[0]);
    close(said[0]);
    EXPECT_TRUE(done) << "the log waited for stderr";
}

}  // namespace
