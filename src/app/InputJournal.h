// The input journal of a session: everything that came in from outside, step
// by step, written as an automation script that replays the session.
//
//   InputJournal journal(headerLines, [&] { return StateDigest(session); });
//   journal.WriteTo("bug.hfs");          // --record; without it only the tail is kept
//   journal.Input("touch down 540 960"); // came in between two steps, in order
//   journal.Note("clock 1767225600500"); // read by the game: goes before what used it
//   journal.StepDone(frame);             // after each step of 1/60 s
//
// Lines between steps go out as they come; quiet steps are counted and go out
// as one `frames N` before the next line. A note taken during a step (an HTTP
// answer seen by the frame loop, a clock reading) is written before that
// step's `frames`, which is where a replay must give it. Every 60 steps the
// journal writes `# digest N HEX` of the state after step N. The file is
// flushed at least every second and by Finish(); the last kTailLines lines
// (and the header) are kept in memory for a crash report.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class InputJournal {
  public:
    static constexpr uint64_t kDigestEvery = 60;  // steps
    static constexpr size_t kTailLines = 4000;
    using Digest = std::function<std::string()>;

    InputJournal(std::vector<std::string> header, Digest digest);
    ~InputJournal();
    InputJournal(const InputJournal&) = delete;
    InputJournal& operator=(const InputJournal&) = delete;

    // Writes the header and everything so far to `path` and then each line as
    // it comes; throws std::runtime_error when the file cannot be made.
    void WriteTo(const std::string& path);
    const std::string& path() const { return _path; }

    void Input(const std::string& line);
    void Note(const std::string& line);
    void StepDone(uint64_t frame);
    // Writes the pending `frames` and flushes the file (also on destruction).
    void Finish();

    // The header, a line saying how many lines were left out, and the tail:
    // for crash reports. Writes with write(2) only, so a signal handler can call it.
    void WriteTail(int fd) const;
    // Flushes what is buffered for the file with write(2) only (crash).
    void FlushForCrash() const;

  private:
    void Emit(const std::string& line);
    void EmitPending();
    void Flush();

    std::vector<std::string> _header;
    Digest _digest;
    std::vector<std::string> _notes;  // taken since the last written line
    uint64_t _quietSteps = 0;         // stepped since the last written line
    uint64_t _lastDigest = 0;         // frame of the last digest written
    std::deque<std::string> _tail;
    uint64_t _leftOut = 0;  // lines that fell out of the tail
    std::string _path;
    int _fd = -1;
    std::string _buffer;  // written lines not yet flushed to _fd
    std::chrono::steady_clock::time_point _lastFlush;
};
