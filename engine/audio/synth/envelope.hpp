#pragma once
// Attack, decay, sustain, release. Decay and release fall along a curve (power `curve` of
// the remaining part), which sounds like a struck or plucked thing rather than a ramp.
namespace engine::synth {

struct Envelope {
    float attack = 0.002f;   // seconds to full level
    float decay = 0.1f;      // seconds from full level to sustain
    float sustain = 0.0f;    // level held until the gate closes
    float release = 0.05f;   // seconds from the gate's close to silence
    float curve = 2.0f;      // 1 linear, higher falls faster at first

    // Level at `t` seconds into a note whose gate stays open for `gate` seconds.
    float Level(float t, float gate) const;
};

}  // namespace engine::synth
