// The game's diagnostic log: plain lines, never shown to the player.
//
// Every scene owns one. Lines are kept until the automation runner takes them
// (`log` command) and, when echo is on (window mode), also go to stderr,
// written by a thread of their own (LogEcho) so that logging never waits.
// It keeps the last kMaxLines lines: a fault that logs every frame for a whole
// session drops its oldest lines instead of growing without end, and
// dropped() counts what went.
//
//   scene.log().Write("--coin--: ...");
//   scene.log().TakeLines();     // since the last call
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class LogEcho;

class Log {
  public:
    static constexpr size_t kMaxLines = 10000;

    explicit Log(size_t maxLines = kMaxLines);
    ~Log();
    Log(Log&&) noexcept;
    Log& operator=(Log&&) noexcept;

    void Write(const std::string& line);
    // Lines written since the last call and still kept, oldest first.
    std::vector<std::string> TakeLines();
    // Every line still kept, for tests.
    const std::deque<std::string>& AllLines() const { return _all; }
    bool Contains(const std::string& part) const;
    size_t Count(const std::string& line) const;  // lines that are exactly `line`
    size_t dropped() const { return _dropped; }   // oldest lines let go, in this run
    void SetEcho(bool echo);
    void DrainEcho();  // waits until every echoed line is written

  private:
    size_t _maxLines;
    std::deque<std::string> _all;
    size_t _taken = 0;  // index of the first line not yet taken
    size_t _dropped = 0;
    std::unique_ptr<LogEcho> _echo;  // null while echo is off
};

// Runs `call`; what it throws goes to `report` as text (nullptr when it is not
// a std::exception) instead of leaving the caller: every callback of the
// runtime fails alone, and its error is logged.
template <class F, class R>
void RunGuarded(F&& call, R&& report) {
    try {
        call();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report(nullptr);
    }
}

// The text of a caught error, for a log line.
inline const char* ErrorText(const char* what) {
    return what ? what : "unknown error";
}
