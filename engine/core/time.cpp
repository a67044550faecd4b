/*
 * Offsets the wall clock and restores the frame-time fields' starting values.
 */
#include "engine/core/time.hpp"

namespace engine {

Time::Clock::time_point Time::Now() { return Clock::now() + clockOffset_; }

void Time::SetClockOffset(std::chrono::seconds offset) { clockOffset_ = offset; }

// The step length, the frame cap and the clock offset keep their values.
void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0;
    unscaledTime = 0.0;
    fixedTime = 0.0;
    timeScale = 1.0f;
    frameCount = 0;
    inFixedStep = false;
}

}  // namespace engine
