#pragma once
#include "platform/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

class Component;

// What a suspended task waits for. Every wait lasts at least one frame.
struct TaskWait {
    enum class Kind { Frame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::Frame;
    double until = 0; // deadline on the relevant clock
    std::function<bool()> predicate;
    int64_t suspendedFrame = 0;
};

// A timed task: a coroutine the main loop resumes once its wait is over. Started through
// Component::StartTask, which owns it.
class Task {
public:
    struct promise_type {
        TaskWait wait;
        std::exception_ptr error;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept
    {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task()
    {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started task for StopTask; 0 is "no task".
struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

namespace detail {
int64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();

struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h)
    {
        wait.suspendedFrame = CurrentFrame();
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
} // namespace detail

inline detail::WaitAwaiter NextFrame()
{
    return {{TaskWait::Kind::Frame, 0, nullptr, 0}};
}
inline detail::WaitAwaiter WaitSeconds(double seconds)
{
    return {{TaskWait::Kind::GameSeconds, detail::CurrentGameTime() + seconds, nullptr, 0}};
}
inline detail::WaitAwaiter WaitRealtime(double seconds)
{
    return {{TaskWait::Kind::RealSeconds, detail::CurrentRealTime() + seconds, nullptr, 0}};
}
// Times the phases of an endless cycle from when each was due, not from the frame that ended the one
// before: a wait ends on the first frame past its moment, and counted from that frame a cycle grew by up
// to a frame a phase (a tenth of a fighter's hits at 0.1 s frames).
class PhaseClock {
public:
    PhaseClock() : due_(detail::CurrentGameTime()) {}
    // Waits until `seconds` past the moment the last phase was due (a frame at least).
    detail::WaitAwaiter Wait(double seconds)
    {
        due_ += seconds;
        return WaitSeconds(due_ - detail::CurrentGameTime());
    }
    // A phase spent frame by frame: its moment, then Reached() until it comes.
    void Advance(double seconds) { due_ += seconds; }
    // The clock's sums of 1/60 land a hair short of a moment they should reach.
    bool Reached() const { return detail::CurrentGameTime() + 1e-6 >= due_; }

private:
    double due_;
};

// GCC 12 may destroy a temporary inside a co_await expression twice: give the predicate only `this`
// or plain values to capture, or name the awaiter first (`auto w = WaitUntil(...); co_await w;`).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    return {{TaskWait::Kind::Until, 0, std::move(predicate), 0}};
}
