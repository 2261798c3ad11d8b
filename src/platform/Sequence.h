#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "platform/Coroutine.h"

namespace platform {

// A timed sequence written as a coroutine:
//
//     Sequence Fade() { co_await Wait(0.5f); ...; co_await NextFrame(); ... }
//
// It does nothing until a component starts it with StartSequence(); from then on the
// component owns it, and it dies with the component's node (destroyed or deactivated).
// Between its waits it runs to completion inside one frame, so it never races other code.
class Sequence {
public:
    struct promise_type {
        // What the scheduler waits for before resuming: a game time, or a condition.
        double wakeTime = 0;
        std::function<bool()> until;
        const double* clock = nullptr;  // set by the scheduler that owns the sequence

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine over to its new owner (the scheduler).
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Sequence(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// co_await Wait(s): resume at the first frame whose time is at least s seconds later.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wakeTime = (h.promise().clock ? *h.promise().clock : 0) + seconds;
        h.promise().until = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wakeTime = -1;  // any later frame
        h.promise().until = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume at the first frame in which pred() holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) noexcept {
        h.promise().wakeTime = -1;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
