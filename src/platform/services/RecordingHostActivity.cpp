/*
 * Appends each call to one list that is never shortened; TakeCalls moves only an index, so
 * AllCalls keeps the full history.
 */
#include "platform/services/RecordingHostActivity.h"

void RecordingHostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
    _calls.push_back({method, args});
}

std::vector<NativeCall> RecordingHostActivity::TakeCalls() {
    // With five calls and _taken at 3, this copies the last two; a second take returns none.
    std::vector<NativeCall> out(_calls.begin() + static_cast<long>(_taken), _calls.end());
    _taken = _calls.size();
    return out;
}

nlohmann::json RecordingHostActivity::ToJson(const std::vector<NativeCall>& calls) {
    auto list = nlohmann::json::array();
    for (const auto& c : calls) list.push_back({{"method", c.method}, {"args", c.args}});
    return {{"calls", std::move(list)}};
}
