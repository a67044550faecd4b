/*
 * Derives a voice's position from a base, the time that base was taken and the pitch, so nothing
 * has to tick. Changes to length, pitch or loop first fold the elapsed time into the base under
 * the old settings, which keeps the position from jumping.
 */
#include "engine/audio/voice_clock.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

double VoiceClock::Raw(double now) const {
    if (state_ != State::Playing) return base_;
    return base_ + std::max(0.0, now - anchor_) * pitch_;
}

bool VoiceClock::Playing(double now) const {
    if (state_ != State::Playing) return false;
    if (loop_) return length_ > 0.0;
    return Raw(now) < length_;
}

double VoiceClock::Position(double now) const {
    if (state_ == State::Stopped) return 0.0;
    const double raw = Raw(now);
    if (loop_) return length_ > 0.0 ? std::fmod(raw, length_) : 0.0;
    if (state_ == State::Playing && raw >= length_) return 0.0;  // finished
    return raw;
}

// Also turns a finished voice into a stopped one, so enabling the loop later cannot revive it. The
// anchor moves last because Position still reads it.
void VoiceClock::Rebase(double now) {
    if (state_ == State::Playing && !Playing(now)) {
        state_ = State::Stopped;
        base_ = 0.0;
    } else {
        base_ = Position(now);
    }
    anchor_ = now;
}

// Set the length before Play: a playing voice of length 0 counts as finished and is stopped here.
void VoiceClock::SetLength(double seconds, double now) {
    Rebase(now);
    length_ = std::max(0.0, seconds);
}

void VoiceClock::SetPitch(float pitch, double now) {
    Rebase(now);
    pitch_ = pitch;
}

void VoiceClock::SetLoop(bool loop, double now) {
    Rebase(now);
    loop_ = loop;
}

void VoiceClock::Play(double now) {
    state_ = State::Playing;
    base_ = 0.0;
    anchor_ = now;
}

void VoiceClock::Pause(double now) {
    if (state_ != State::Playing) return;
    Rebase(now);
    // Rebase may just have stopped a finished voice, which must not become paused.
    if (state_ == State::Playing) state_ = State::Paused;
}

void VoiceClock::Resume(double now) {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Restarts the count here, leaving out the time spent paused.
    anchor_ = now;
}

void VoiceClock::Stop() {
    state_ = State::Stopped;
    base_ = 0.0;
}

void VoiceClock::SetPosition(double seconds, double now) {
    if (state_ == State::Stopped) return;
    Rebase(now);
    if (state_ == State::Stopped) return;
    base_ = std::clamp(seconds, 0.0, length_);
}

}  // namespace engine
