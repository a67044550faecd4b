#pragma once
// Timed routines as C++20 coroutines. A function returning engine::Routine may co_await:
//   NextFrame(), WaitSeconds(s), WaitRealtime(s), NextFixedStep(), EndOfFrame(),
//   WaitUntil(predicate), or another Routine (which runs at once and is waited for).
// Routines belong to a component and are resumed by its scene in the frame order.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind { None, NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Until };

struct WaitCondition {
    WaitKind kind = WaitKind::None;
    double until = 0.0;        // Seconds / Realtime
    std::int64_t mark = 0;     // NextFrame: frame count; FixedStep: fixed step count
    std::function<bool()> predicate;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from another one runs it as a nested step of the same routine.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// Base of the wait awaitables: stores the condition in the running routine's state.
struct WaitAwaitable {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaitable NextFrame();
WaitAwaitable WaitSeconds(float seconds);   // scaled game time
WaitAwaitable WaitRealtime(float seconds);  // real time, ignores the time scale
WaitAwaitable NextFixedStep();
WaitAwaitable EndOfFrame();
WaitAwaitable WaitUntil(std::function<bool()> predicate);

// The running routine: its stack of nested coroutines and what it waits for.
struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;
    WaitCondition wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { DestroyFrames(); }
    void DestroyFrames();
};

}  // namespace engine
