#pragma once
// The synthesiser's own generator (splitmix64). Sounds must come out the same on every
// run whatever the game does with its shared generator, so the synth never touches it.
#include <cstdint>

namespace engine::synth {

class SynthRandom {
public:
    explicit SynthRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float Bipolar() { return Uniform() * 2.0f - 1.0f; }

private:
    std::uint64_t state_;
};

// A seed mixed from several numbers, so each note of a song gets its own repeatable noise.
inline std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0) {
    SynthRandom r(a * 0x100000001B3ull ^ (b + 0x51ED27ull) * 0x9E3779B1ull ^ (c << 17));
    return r.Next();
}

}  // namespace engine::synth
