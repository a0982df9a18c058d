#pragma once
// Timed routines: coroutines that a behaviour starts and the scene resumes
// between frames, waiting one frame, scaled seconds or real seconds.
#include <exception>
#include <utility>

#include "engine/scene/Coroutine.h"

namespace mr {

// What a suspended routine is waiting for.
struct RoutineWait {
    enum Kind { Frame, ScaledSeconds, RealSeconds } kind = Frame;
    double until = 0;   // clock value at which the wait ends (seconds kinds)
    long afterFrame = 0; // the wait ends no earlier than the frame after this one
};

// The coroutine type of a timed routine. Returned by routine functions and
// handed to Behaviour::StartCoroutine, which owns it from then on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle = std::exchange(o.handle, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() { if (handle) handle.destroy(); handle = {}; }
    Handle handle;
};

// Awaitable: suspend the routine until its wait is over.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Waits until the next frame.
RoutineAwait WaitFrame();
// Waits `seconds` of scaled time (held while the time scale is 0).
RoutineAwait WaitSeconds(float seconds);
// Waits `seconds` of real time.
RoutineAwait WaitRealSeconds(float seconds);

}  // namespace mr
