#pragma once
// Holds the real game loop to a frame rate by sleeping out what is left of each frame's
// slot. Each slot follows on from where the last one was meant to end, so a sleep that wakes
// a little late is made up by the next frame and the rate holds on average. A frame slower
// than its slot waits nothing and starts the next slot afresh: no burst of short frames to
// catch up. A clock that jumps back never makes a frame wait longer than one slot.
#include <chrono>
#include <optional>

namespace engine {

class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    // Frames a second to hold to; 0 (or less) paces nothing.
    void SetRate(int framesPerSecond);
    int Rate() const { return rate_; }

    // How long to sleep before the next frame, given the clock now, at the end of a frame's
    // work. The first frame after a change of rate starts the first slot.
    Seconds WaitAfterFrame(Seconds now);

private:
    int rate_ = 0;
    std::optional<Seconds> slotStart_;
};

}  // namespace engine
