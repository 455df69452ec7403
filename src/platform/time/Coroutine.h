#pragma once
// Timed sequences as C++20 coroutines. A sequence is a member function returning Coroutine that
// co_awaits WaitForSeconds (scaled time), WaitForSecondsRealtime or NextFrame as whole statements.
// Components start them with StartCoroutine; they end with their owner.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Scheduler;

/// What a suspended sequence waits for.
enum class WaitKind { None, Seconds, RealSeconds, Frame };

/// A timed sequence; move-only, owned by the scheduler once started.
class Coroutine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0.0;           // scaled or unscaled seconds, by wait
        unsigned long long frame = 0;  // frame in which it suspended, for NextFrame
        Scheduler* scheduler = nullptr;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    /// True when the sequence holds a frame.
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

/// Waits a number of seconds of scaled game time (frozen at time scale 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits a number of unscaled seconds (runs on at time scale 0).
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
