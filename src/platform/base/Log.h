// The game's diagnostic log: plain lines, never shown to the player.
//
// Every scene owns one. Lines are kept until the automation runner takes them
// (`log` command) and, when echo is on (window mode), also go to stderr.
#pragma once

#include <exception>
#include <string>
#include <vector>

class Log {
  public:
    void Write(const std::string& line);
    // Lines written since the last call, oldest first.
    std::vector<std::string> TakeLines();
    // Every line of this run, for tests.
    const std::vector<std::string>& AllLines() const { return _all; }
    bool Contains(const std::string& part) const;
    size_t Count(const std::string& line) const;  // lines that are exactly `line`
    void SetEcho(bool echo) { _echo = echo; }

  private:
    std::vector<std::string> _all;
    size_t _taken = 0;  // index of the first line not yet taken
    bool _echo = false;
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
