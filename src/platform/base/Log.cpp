/*
 * Keeps the newest lines in a bounded deque and, while echo is on, also posts each one to a
 * LogEcho. The index _taken parts lines already handed out from those still to take, so trimming
 * the front has to move it too.
 */
#include "platform/base/Log.h"

#include "platform/base/LogEcho.h"

Log::Log(size_t maxLines) : _maxLines(maxLines ? maxLines : 1) {}

Log::~Log() = default;  // the echo writes what is queued first
Log::Log(Log&&) noexcept = default;
Log& Log::operator=(Log&&) noexcept = default;

void Log::SetEcho(bool echo) {
    if (echo && !_echo) _echo = std::make_unique<LogEcho>();
    if (!echo) _echo.reset();
}

void Log::DrainEcho() {
    if (_echo) _echo->Drain();
}

void Log::Write(const std::string& line) {
    _all.push_back(line);
    if (_echo) _echo->Post(line);
    if (_all.size() <= _maxLines) return;
    _all.pop_front();
    ++_dropped;
    // The pop shifted the rest down by one: with 5 lines taken, the next new one is now at index
    // 4. At 0 the dropped line was an untaken one.
    if (_taken > 0) --_taken;
}

std::vector<std::string> Log::TakeLines() {
    std::vector<std::string> out(_all.begin() + static_cast<long>(_taken), _all.end());
    _taken = _all.size();
    return out;
}

size_t Log::Count(const std::string& line) const {
    size_t n = 0;
    for (const auto& l : _all) n += l == line ? 1 : 0;
    return n;
}

bool Log::Contains(const std::string& part) const {
    for (const auto& l : _all)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
