/*
 * Turns inputs, notes and steps into an ordered run of text lines, kept in a bounded tail and,
 * once a file is open, also gathered in a buffer for it. Inputs, step counts and digests pass
 * through Emit; EmitPending puts the counted steps and waiting notes ahead of whatever comes next.
 * The two crash writers only read this state and write straight to a descriptor.
 */
#include "app/InputJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr auto kFlushEvery = std::chrono::seconds(1);

void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk loses the rest, the game goes on
        // A write may take only part of the data, so the rest is offered again from where it
        // stopped.
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void WriteLine(int fd, const std::string& line) {
    WriteAll(fd, line.data(), line.size());
    WriteAll(fd, "\n", 1);
}

}  // namespace

InputJournal::InputJournal(std::vector<std::string> header, Digest digest)
    : _header(std::move(header)), _digest(std::move(digest)) {}

InputJournal::~InputJournal() {
    Finish();
    if (_fd >= 0) ::close(_fd);
}

void InputJournal::WriteTo(const std::string& path) {
    // The new file is opened before the old one is closed, so a failure throws with the current
    // journal still in place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write the journal " + path + ": " + std::strerror(errno));
    if (_fd >= 0) ::close(_fd);
    _fd = fd;
    _path = path;
    for (const std::string& line : _header) WriteLine(_fd, line);
    if (_leftOut == 0)
        for (const std::string& line : _tail) WriteLine(_fd, line);
    _lastFlush = std::chrono::steady_clock::now();
}

void InputJournal::Input(const std::string& line) {
    EmitPending();
    Emit(line);
}

void InputJournal::Note(const std::string& line) {
    _notes.push_back(line);
}

void InputJournal::StepDone(uint64_t frame) {
    // A waiting note belongs before this step, so the earlier steps are written first: after 5
    // quiet steps, a note in the sixth gives `frames 5`, then the note, and the sixth step starts
    // the next count.
    if (!_notes.empty()) EmitPending();
    ++_quietSteps;
    // A paused scene's step leaves the frame where it was: one digest per frame.
    if (frame % kDigestEvery == 0 && frame != _lastDigest) {
        _lastDigest = frame;
        // The steps go out first, so the digest line stands after the frame it describes.
        EmitPending();
        Emit("# digest " + std::to_string(frame) + " " + _digest());
    }
    if (_fd >= 0 && std::chrono::steady_clock::now() - _lastFlush >= kFlushEvery) Flush();
}

void InputJournal::Finish() {
    EmitPending();
    Flush();
}

void InputJournal::EmitPending() {
    if (_quietSteps > 0) Emit("frames " + std::to_string(_quietSteps));
    _quietSteps = 0;
    for (const std::string& note : _notes) Emit(note);
    _notes.clear();
}

void InputJournal::Emit(const std::string& line) {
    _tail.push_back(line);
    if (_tail.size() > kTailLines) {
        _tail.pop_front();
        ++_leftOut;
    }
    if (_fd < 0) return;
    _buffer += line;
    _buffer += '\n';
}

void InputJournal::Flush() {
    if (_fd < 0) return;
    WriteAll(_fd, _buffer.data(), _buffer.size());
    _buffer.clear();
    _lastFlush = std::chrono::steady_clock::now();
}

void InputJournal::FlushForCrash() const {
    if (_fd >= 0) WriteAll(_fd, _buffer.data(), _buffer.size());
}

void InputJournal::WriteTail(int fd) const {
    for (const std::string& line : _header) WriteLine(fd, line);
    if (_leftOut > 0) {
        // No allocation here: the count goes out digit by digit.
        char digits[24];
        int n = 0;
        // Digits come out lowest first (120 gives 0, 2, 1), so the loop below writes them
        // backwards; 24 places are enough for the 20 digits of the largest uint64_t.
        for (uint64_t v = _leftOut; v > 0 && n < 24; v /= 10) digits[n++] = char('0' + v % 10);
        WriteAll(fd, "# (", 3);
        for (int i = n - 1; i >= 0; --i) WriteAll(fd, &digits[i], 1);
        static constexpr char kRest[] =
            " earlier lines left out: this tail does not replay from the start)\n";
        WriteAll(fd, kRest, sizeof kRest - 1);
    }
    for (const std::string& line : _tail) WriteLine(fd, line);
}
