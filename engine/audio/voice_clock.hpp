#pragma once
// The play position of one voice kept by arithmetic instead of a sound card: the null
// backend's voices and voices the device had no room for. Positions follow real time
// (the `now` passed in is Time::unscaledTime) times the pitch, as a sound card plays:
// slowing or stopping game time does not slow the sound.
namespace engine {

class VoiceClock {
public:
    void SetLength(double seconds, double now);
    void SetPitch(float pitch, double now);
    void SetLoop(bool loop, double now);

    void Play(double now);    // from the start
    void Pause(double now);   // keeps the position
    void Resume(double now);  // continues from a pause
    void Stop();              // back to the start

    bool Playing(double now) const;
    bool Paused() const { return state_ == State::Paused; }
    // Seconds into the clip; 0 once stopped or finished.
    double Position(double now) const;
    // Moves a playing or paused voice; ignored when stopped.
    void SetPosition(double seconds, double now);

private:
    enum class State { Stopped, Playing, Paused };
    // Position without wrapping or finishing.
    double Raw(double now) const;
    void Rebase(double now);

    State state_ = State::Stopped;
    double base_ = 0.0;    // position at `anchor_`
    double anchor_ = 0.0;  // the time `base_` was taken
    double length_ = 0.0;
    float pitch_ = 1.0f;
    bool loop_ = false;
};

}  // namespace engine
