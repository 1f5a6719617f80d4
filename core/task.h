// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Handlers that pause (the spoken announcement, the close and minimise buttons) are coroutines. A pause
// suspends the handler and hands the event thread back to the event loop, so the window keeps
// refreshing and the other timers keep ticking; the loop is never nested, so no handler is ever
// re-entered on top of its own paused frame.

#include <coroutine>
#include <exception>
#include <utility>

namespace vintaro {

class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeCaller {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeCaller{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }

    // Runs the task until its first pause (or to its end).
    void start() { handle_.resume(); }

    // co_await on a Task runs it and continues the caller when it has finished.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    explicit Task(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The routines that pause. Each runs at most once at a time.
enum class Routine { announcement, exit, minimise };

// Starts a routine that pauses; it goes on across its pauses until it finishes. A routine is never
// started on top of its own paused run: a second click on close during its pause, or a clock set back
// into second 0 while the time is being spoken, is ignored.
class Routines {
public:
    virtual void spawn(Routine routine, Task task) = 0;

protected:
    ~Routines() = default;
};

}  // namespace vintaro
