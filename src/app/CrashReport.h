// What the window leaves behind when it crashes: the input journal's tail and
// the log, in the data folder, and a line on stderr saying where.
//
//   CrashReport crash(session);   // installs the handlers; the destructor removes them
//   ...the frame loop...
//   catch (...) { crash.Write("an escaped exception: ..."); throw; }
//
// A fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and std::terminate
// write DATA/crash-STAMP.hfs (the journal's header and its last lines: a
// replayable script when the session was short) and DATA/crash-STAMP.log, then
// the signal goes on to end the program as before. The file names are made at
// install time and the handlers write with write(2) only, so that a broken
// heap still gets its report out as far as it can. One report at a time: the
// handlers are process-wide, as signals are.
#pragma once

#include <string>

class GameSession;

class CrashReport {
  public:
    explicit CrashReport(GameSession& session);
    ~CrashReport();
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;

    // Writes both files now and says so on stderr; `what` heads the log file.
    void Write(const char* what) const;

    const std::string& journalPath() const { return _journalPath; }
    const std::string& logPath() const { return _logPath; }

  private:
    GameSession& _session;
    std::string _journalPath, _logPath;
};
