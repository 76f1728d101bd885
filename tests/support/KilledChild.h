// Runs `step` over and over in a forked child that reports each step's number
// to the parent through a pipe; once a report reaches `atLeast` the child is
// killed with SIGKILL. Returns the last number reported before the kill, so a
// test can check that everything the child said was done survived it.
//
//   const uint64_t last = RunUntilKilled(40, [&](uint64_t i) { store.SetInt(..); return i; });
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

inline uint64_t RunUntilKilled(uint64_t atLeast, const std::function<uint64_t(uint64_t)>& step) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t child = fork();
    if (child < 0) return 0;
    if (child == 0) {
        close(fds[0]);
        for (uint64_t i = 0;; ++i) {
            const uint64_t report = step(i);
            if (write(fds[1], &report, sizeof report) != sizeof report) _exit(1);
        }
    }
    close(fds[1]);
    uint64_t last = 0, got = 0;
    while (last < atLeast && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;  // reported before the kill
    close(fds[0]);
    return last;
}
