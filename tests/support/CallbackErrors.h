// Fails the running test on every "error in" line of a scene's log that the
// test did not announce. An error caught inside a callback is logged and the
// frame goes on (right for players), so without this check a broken callback
// would pass every test that does not look at the log.
//
//   Scene scene;
//   CallbackErrorCheck errors{scene.log()};   // declared after the scene it reads
//   errors.Expect("blade jammed");            // lines with this text are wanted
//
// The check runs when the checker goes (the fixture's end) or on Check().
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"

class CallbackErrorCheck {
  public:
    explicit CallbackErrorCheck(const Log& log) : _log(log) {}
    ~CallbackErrorCheck() { Check(); }
    CallbackErrorCheck(const CallbackErrorCheck&) = delete;
    CallbackErrorCheck& operator=(const CallbackErrorCheck&) = delete;

    void Expect(std::string part) { _expected.push_back(std::move(part)); }

    // Fails the test once for each unexpected error line written since the last check.
    void Check() {
        const auto& lines = _log.AllLines();
        for (; _checked < lines.size(); ++_checked)
            if (IsError(lines[_checked]) && !IsExpected(lines[_checked]))
                ADD_FAILURE() << "unexpected error in the log: " << lines[_checked];
    }

  private:
    static bool IsError(const std::string& line) {
        return line.find("error in ") != std::string::npos;
    }
    bool IsExpected(const std::string& line) const {
        for (const auto& part : _expected)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    const Log& _log;
    std::vector<std::string> _expected;
    size_t _checked = 0;  // lines already looked at
};
