#include "platform/base/Log.h"

#include <cstdio>

void Log::Write(const std::string& line) {
    _all.push_back(line);
    if (_echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (_all.size() <= _maxLines) return;
    _all.pop_front();
    ++_dropped;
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
