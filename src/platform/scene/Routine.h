// Timed sequences: C++20 coroutines that the frame loop resumes after a wait.
//
//   Routine Plant() {
//       for (int i = 0; i < n; ++i) {
//           PlaceOne(i);
//           if (i % 30 == 29) co_await NextFrame{};
//       }
//       co_await WaitSeconds{0.5f};
//       co_await request;              // anything with bool isDone() const
//   }
//   StartCoroutine(Plant());           // a Component member: runs to the first wait now
//
// A sequence ends when its owner's object is deactivated, when it returns, or
// when an error escapes it (logged; the frame goes on).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

struct WaitSeconds {
    float seconds;  // game seconds from the frame that starts the wait
};
struct NextFrame {};
// Resumes at the first frame stage at which `done()` holds.
struct WaitUntil {
    std::function<bool()> done;
};

template <class T>
concept Completable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

class Routine {
  public:
    enum class WaitKind { None, Seconds, Frame, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0.f;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) {
            waitKind = WaitKind::Seconds;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            waitKind = WaitKind::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            waitKind = WaitKind::Until;
            until = std::move(w.done);
            return {};
        }
        // `co_await request` for a request object (held by pointer or reference).
        template <Completable T>
        std::suspend_always await_transform(const T& request) {
            waitKind = WaitKind::Until;
            until = [&request] { return request.isDone(); };
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_h); }
    bool done() const { return !_h || _h.done(); }
    promise_type& promise() const { return _h.promise(); }
    // Runs the next stretch, up to the next wait or the end.
    void Resume() { _h.resume(); }
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }

  private:
    Handle _h;
};
