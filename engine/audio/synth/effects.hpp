#pragma once
// Time effects run over a whole mix: a feedback echo and a small stereo reverb (parallel
// damped combs into all-passes, the classic Schroeder arrangement).
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace engine::synth {

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : buffer_(std::max<std::size_t>(1, length), 0.0f) {}
    float Read() const { return buffer_[index_]; }
    void Write(float v) {
        buffer_[index_] = v;
        // A compare, not a modulo: the reverb runs two dozen of these per sample.
        if (++index_ == buffer_.size()) index_ = 0;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
};

// Repeats that fade by `feedback` each time and grow darker by `damping` (0 bright, 1 dull).
class Echo {
public:
    Echo(float delaySeconds, float feedback, float damping, int sampleRate);
    // The echoes of the signal so far (the dry input not included).
    float Process(float in);

private:
    DelayLine line_;
    float feedback_;
    float damping_;
    float low_ = 0.0f;
};

class Reverb {
public:
    // room 0..1 (tail length), damping 0..1 (darkness of the tail).
    Reverb(float room, float damping, int sampleRate);
    // Wet stereo output for a mono input.
    void Process(float in, float& left, float& right);

private:
    struct Comb {
        explicit Comb(std::size_t n) : line(n) {}
        DelayLine line;
        float low = 0.0f;
    };
    struct AllPass {
        explicit AllPass(std::size_t n) : line(n) {}
        DelayLine line;
    };
    static float RunComb(Comb& c, float in, float feedback, float damping);
    static float RunAllPass(AllPass& a, float in);

    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> passL_, passR_;
    float feedback_;
    float damping_;
};

// Soft saturation with the level kept about the same: 0 clean, 1 heavy.
float Drive(float sample, float amount);

}  // namespace engine::synth
