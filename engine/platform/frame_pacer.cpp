/*
 * Works out the sleep that ends each frame's slot, from a start time carried over between calls.
 */
#include "engine/platform/frame_pacer.hpp"

#include <algorithm>

namespace engine {

void FramePacer::SetRate(int framesPerSecond) {
    rate_ = std::max(0, framesPerSecond);
    slotStart_.reset();
}

FramePacer::Seconds FramePacer::WaitAfterFrame(Seconds now) {
    if (rate_ == 0) return Seconds(0);
    const Seconds slot(1.0 / rate_);
    if (!slotStart_) {
        slotStart_ = now;
        return Seconds(0);
    }
    // At rate 50 a slot is 20 ms. Started at 100 ms, work ending at 115 waits 5 and the next slot
    // starts at 120; ending at 130 waits 0 and it starts at 130.
    const Seconds wait = std::clamp(*slotStart_ + slot - now, Seconds(0), slot);
    slotStart_ = now + wait;
    return wait;
}

}  // namespace engine
