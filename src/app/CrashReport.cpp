/*
 * Saves the evidence of a crash and then lets the program end. The constructor prepares the file
 * names and publishes the object in g_installed, through which the signal and terminate handlers
 * reach Write; the destructor withdraws it. Each handler clears that pointer before writing, so
 * the two do not report the same crash twice.
 */
#include "app/CrashReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

#include "app/GameSession.h"
#include "app/InputJournal.h"
#include "platform/scene/Scene.h"

namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A signal handler cannot be handed an object: this is the one report a
// handler writes, set while a CrashReport lives.
const CrashReport* g_installed = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    // One write may take only part of the text, so the rest is sent again until done; an error or
    // a zero count gives up.
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void OnFatalSignal(int signal) {
    if (const CrashReport* report = g_installed) {
        g_installed = nullptr;  // a second fault while writing ends the program
        report->Write(strsignal(signal));
    }
    // The default action must be back before the raise, or the signal would enter this handler
    // again instead of ending the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminate() {
    if (const CrashReport* report = g_installed) {
        // The abort below raises SIGABRT, whose handler then finds no report and adds no second
        // one.
        g_installed = nullptr;
        report->Write("an escaped exception (std::terminate)");
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

// UTC time and process id, so two processes started in the same second still get different names.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text + std::string("-") + std::to_string(::getpid());
}

}  // namespace

CrashReport::CrashReport(GameSession& session) : _session(session) {
    const std::string base = session.dataDir() + "/crash-" + Stamp();
    _journalPath = base + ".hfs";
    _logPath = base + ".log";
    g_installed = this;
    for (const int s : kFatalSignals) std::signal(s, OnFatalSignal);
    g_previousTerminate = std::set_terminate(OnTerminate);
}

CrashReport::~CrashReport() {
    if (g_installed == this) g_installed = nullptr;
    for (const int s : kFatalSignals) std::signal(s, SIG_DFL);
    std::set_terminate(g_previousTerminate);
}

void CrashReport::Write(const char* what) const {
    // Truncating means a later call replaces what an earlier one wrote under the same names.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    if (InputJournal* journal = _session.journal()) {
        journal->FlushForCrash();  // the --record file gets its last second too
        const int fd = ::open(_journalPath.c_str(), flags, 0644);
        if (fd >= 0) {
            journal->WriteTail(fd);
            ::close(fd);
        }
    }
    const int fd = ::open(_logPath.c_str(), flags, 0644);
    if (fd >= 0) {
        Put(fd, "# hayfield crashed: ");
        Put(fd, what ? what : "unknown");
        Put(fd, "\n");
        for (const std::string& line : _session.scene().log().AllLines()) {
            Put(fd, line.c_str());
            Put(fd, "\n");
        }
        ::close(fd);
    }
    Put(STDERR_FILENO, "hayfield: crashed (");
    Put(STDERR_FILENO, what ? what : "unknown");
    Put(STDERR_FILENO, "); the input journal's tail is in ");
    Put(STDERR_FILENO, _journalPath.c_str());
    Put(STDERR_FILENO, " and the log in ");
    Put(STDERR_FILENO, _logPath.c_str());
    Put(STDERR_FILENO, "\n");
}
