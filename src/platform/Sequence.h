#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

#include "platform/Coroutine.h"

namespace platform {

class Scheduler;

// A timed sequence written as a coroutine:
//
//     Sequence Fade() { co_await Wait(0.5f); ...; co_await NextFrame(); ... }
//
// It does nothing until a component starts it with StartSequence(); from then on the
// component owns it, and it dies with the component's node (destroyed or deactivated).
// Between its waits it runs to completion inside one frame, so it never races other code.
//
// A sequence may co_await another one, `co_await Attack(card);`: the inner sequence runs at
// once, as a part of the outer one (the same owner, the same place in the frame), and the
// outer one goes on in the frame the inner one ends. Destroying the outer sequence destroys
// the inner one with it. An exception thrown inside an inner sequence comes out of its
// co_await; one that leaves the outer sequence comes out of the frame that resumed it.
class Sequence {
public:
    struct promise_type {
        // What the scheduler waits for before resuming: a game time, or a condition. Only the
        // outermost sequence's values count; an inner sequence's waits write them there.
        double wakeTime = 0;
        std::function<bool()> until;
        bool afterAnimators = false;  // also looked at once the frame's animator events are delivered
        const double* clock = nullptr;  // set by the scheduler that owns the sequence
        Scheduler* scheduler = nullptr;  // likewise: it resumes the sequence on a HandOff
        promise_type* outermost = this;
        coro::coroutine_handle<promise_type> innermost;  // the sequence to resume (in the outermost)
        coro::coroutine_handle<promise_type> awaiter;    // the sequence waiting for this one to end
        bool starting = false;                           // running up to its first wait inside co_await
        std::exception_ptr error;

        // Every wait goes through here: it names what the scheduler waits for and who resumes.
        void Suspend(double wake, std::function<bool()> condition, bool afterAnimatorEvents = false) {
            outermost->wakeTime = wake;
            outermost->until = std::move(condition);
            outermost->afterAnimators = afterAnimatorEvents;
            outermost->innermost = coro::coroutine_handle<promise_type>::from_promise(*this);
        }
        double Now() const { return outermost->clock ? *outermost->clock : 0; }

        Sequence get_return_object() {
            innermost = coro::coroutine_handle<promise_type>::from_promise(*this);
            return Sequence(innermost);
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // At its end an inner sequence hands the thread back to the one that awaited it: one
        // that ends while it is being started just stops (the awaiter goes straight on), one
        // that ends in a later frame resumes the awaiter. (No symmetric transfer: WebAssembly
        // without tail calls, which the web build targets, cannot compile it.)
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (!p.awaiter || p.starting) return;
                auto awaiter = p.awaiter;
                p.outermost->innermost = awaiter;
                awaiter.resume();  // may end the awaiter and with it this frame: touch nothing after
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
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

    // co_await Inner(): runs the inner sequence as a part of this one.
    struct Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    explicit Sequence(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

struct Sequence::Awaiter {
    Sequence inner;  // kept in the outer frame, so it goes when the outer one goes
    bool await_ready() const noexcept { return !inner.handle; }
    bool await_suspend(Handle outer) noexcept {
        promise_type& p = inner.handle.promise();
        p.outermost = outer.promise().outermost;
        p.awaiter = outer;
        p.outermost->innermost = inner.handle;
        p.starting = true;
        inner.handle.resume();  // runs up to its first wait, as a started sequence does
        p.starting = false;
        if (!inner.handle.done()) return true;
        p.outermost->innermost = outer;
        return false;  // it ended without waiting: the outer one goes straight on
    }
    void await_resume() const {
        if (inner.handle && inner.handle.promise().error) std::rethrow_exception(inner.handle.promise().error);
    }
};

inline Sequence::Awaiter Sequence::operator co_await() && noexcept { return Awaiter{std::move(*this)}; }

// co_await Wait(s): resume at the first frame whose time is at least s seconds later.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().Suspend(h.promise().Now() + seconds, nullptr); }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().Suspend(-1, nullptr); }  // any later frame
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume at the first frame in which pred() holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) noexcept { h.promise().Suspend(-1, std::move(condition)); }
    void await_resume() const noexcept {}
};

// A sequence some component started (Component::StartSequence returns it), for others to wait
// on: `co_await running;` resumes at the first frame in which it has ended, stopped with its
// owner or was never started (its owner was hidden).
class RunningSequence {
public:
    RunningSequence() = default;
    RunningSequence(const Scheduler* scheduler, uint64_t serial) : scheduler(scheduler), serial(serial) {}
    bool Ended() const;

    bool await_ready() const { return Ended(); }
    void await_suspend(Sequence::Handle h) const {
        h.promise().Suspend(-1, [running = *this] { return running.Ended(); });
    }
    void await_resume() const noexcept {}

private:
    const Scheduler* scheduler = nullptr;
    uint64_t serial = 0;
};

// A wait that another call ends at once: `co_await handOff;` suspends the sequence until some
// code calls handOff.Resume(), and the sequence goes on inside that call, before it returns. So
// a flow that waits for a panel or a scene to hand back goes on in the frame of the hand-back,
// where a WaitUntil would wake only in the next one. It never wakes by itself, and a sequence
// that dies while waiting here simply is no longer waiting. One sequence waits at a time.
class HandOff {
public:
    HandOff() = default;
    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;
    ~HandOff() {
        if (waiter) waiter->handOff = nullptr;
    }

    bool Waiting() const { return waiter != nullptr; }
    // Resumes the waiting sequence up to its next wait (or end); nothing when none waits.
    void Resume();

    struct Awaiter {
        HandOff* handOff;
        Sequence::Handle handle;
        Awaiter(HandOff* handOff) : handOff(handOff) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter() {
            if (handOff && handOff->waiter == this) handOff->waiter = nullptr;
        }
        bool await_ready() const noexcept { return false; }
        void await_suspend(Sequence::Handle h) noexcept {
            handle = h;
            handOff->waiter = this;
            h.promise().Suspend(std::numeric_limits<double>::infinity(), nullptr);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter(this); }

private:
    Awaiter* waiter = nullptr;
};

}  // namespace platform
