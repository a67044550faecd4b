/*
 * Lets coroutines nest and wait. A running routine has one RoutineState whose stack holds its
 * coroutines, innermost last. Awaiting a routine pushes it there and runs it at once, while
 * awaiting a wait stores a condition that the scene checks before it resumes the top of the stack.
 */
#include "engine/scene/routine.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
    // Makes Scene::Step end the whole routine, outer coroutines included, instead of resuming the
    // parent as if the child had finished.
    if (state) state->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    Handle child = Release();
    // Set before the child runs, since its own waits are stored through this pointer.
    child.promise().state = state;
    state->stack.push_back(child);
    child.resume();
    if (child.done() && !state->stopped) {
        // Finished without waiting: the parent carries on without suspending.
        state->stack.pop_back();
        child.destroy();
        return false;
    }
    return true;
}

void WaitAwaitable::await_suspend(Routine::Handle h) {
    if (h.promise().state) h.promise().state->wait = std::move(condition);
}

WaitAwaitable NextFrame() { return {WaitCondition{WaitKind::NextFrame, 0.0, Time::frameCount, {}}}; }

WaitAwaitable WaitSeconds(float seconds) {
    // The deadline is fixed when this is called, not when it is awaited: at time 10,
    // WaitSeconds(2.5) is due from 12.5.
    return {WaitCondition{WaitKind::Seconds, Time::time + seconds, 0, {}}};
}

WaitAwaitable WaitRealtime(float seconds) {
    return {WaitCondition{WaitKind::Realtime, Time::unscaledTime + seconds, 0, {}}};
}

WaitAwaitable NextFixedStep() {
    return {WaitCondition{WaitKind::FixedStep, 0.0, Scene::FixedStepCount(), {}}};
}

WaitAwaitable EndOfFrame() { return {WaitCondition{WaitKind::EndOfFrame, 0.0, 0, {}}}; }

WaitAwaitable WaitUntil(std::function<bool()> predicate) {
    return {WaitCondition{WaitKind::Until, 0.0, 0, std::move(predicate)}};
}

void RoutineState::DestroyFrames() {
    // Innermost first: an outer frame still holds the awaiting expression of the inner one.
    while (!stack.empty()) {
        stack.back().destroy();
        stack.pop_back();
    }
}

}  // namespace engine
