// Writes the log's lines to a file descriptor (stderr in window mode) from a
// thread of its own, so that a frame that logs never waits for a slow or stuck
// terminal, pipe or journal: Post only queues the line.
//
//   LogEcho echo;              // to stderr
//   echo.Post("--coin--: 12");   // returns at once; written in order, a batch a write
//   echo.Drain();              // waits until every posted line is written
//
// Destroying it writes what is still queued first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class LogEcho {
  public:
    explicit LogEcho(int fd = 2);
    ~LogEcho();
    LogEcho(const LogEcho&) = delete;
    LogEcho& operator=(const LogEcho&) = delete;

    void Post(const std::string& line);
    void Drain();

  private:
    void Loop();
    void WriteAll(const std::string& text) const;  // a failed write drops the text

    const int _fd;
    std::mutex _mutex;  // guards what follows; held for a swap, never for a write
    std::condition_variable _wake;
    std::condition_variable _drained;
    std::string _queued;  // lines, each ended by a newline
    uint64_t _posted = 0;
    uint64_t _written = 0;
    bool _stopping = false;
    std::thread _writer;  // last: starts after everything above exists
};
