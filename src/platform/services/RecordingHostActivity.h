// A host activity that only writes down what it was asked, in order.
//
// Headless runs use it as the native layer (`--native manual`): the automation
// command `nativecalls` prints TakeCalls() as {"calls":[{"method":..,"args":[..]}]},
// and answers come back only when a script sends them with `native`. Tests use
// it to see exactly which native methods the game called.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/HostActivity.h"

class RecordingHostActivity final : public IHostActivity {
  public:
    explicit RecordingHostActivity(bool available = true) : _available(available) {}

    bool available() const override { return _available; }
    void SetAvailable(bool on) { _available = on; }
    void Call(const std::string& method, const std::vector<std::string>& args) override;

    // Calls since the last TakeCalls(), oldest first.
    std::vector<NativeCall> TakeCalls();
    // Every call of this run.
    const std::vector<NativeCall>& AllCalls() const { return _calls; }
    // {"calls":[{"method":...,"args":[...]}]} for the given calls.
    static nlohmann::json ToJson(const std::vector<NativeCall>& calls);

  private:
    std::vector<NativeCall> _calls;
    size_t _taken = 0;  // index of the first call not yet taken
    bool _available;
};
