/*
 * Passes lines to one writer thread through a shared string: Post appends, and Loop swaps the
 * whole string out and writes it unlocked. The counters _posted and _written tell Drain how far
 * the writer has come.
 */
#include "platform/base/LogEcho.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

LogEcho::LogEcho(int fd) : _fd(fd), _writer([this] { Loop(); }) {}

LogEcho::~LogEcho() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _writer.join();
}

void LogEcho::Post(const std::string& line) {
    bool idle;
    {
        std::lock_guard lock(_mutex);
        idle = _queued.empty();
        _queued += line;
        _queued += '\n';
        ++_posted;
    }
    // If text was already queued, the writer has a wake-up coming or sees it before it sleeps
    // again, so one notify per batch is enough.
    if (idle) _wake.notify_all();
}

void LogEcho::Drain() {
    std::unique_lock lock(_mutex);
    const uint64_t mine = _posted;
    _drained.wait(lock, [&] { return _written >= mine; });
}

void LogEcho::Loop() {
    std::unique_lock lock(_mutex);
    std::string batch;
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || !_queued.empty(); });
        if (_queued.empty()) return;  // stopping, and everything written
        batch.clear();
        batch.swap(_queued);
        const uint64_t upTo = _posted;
        lock.unlock();
        WriteAll(batch);
        lock.lock();
        // The count from the swap leaves out lines posted during the write. It advances even when
        // the write failed, so Drain does not hang on a broken stream.
        _written = upTo;
        _drained.notify_all();
    }
}

void LogEcho::WriteAll(const std::string& text) const {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(_fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a closed or broken stream: the lines are in memory still
        done += static_cast<size_t>(n);
    }
}
