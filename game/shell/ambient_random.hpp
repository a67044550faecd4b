#pragma once
// The ambient motions' own random stream. The game's shared generator is re-seeded at fixed
// points so that levels play out the same from the same seed; a decoration that drew from it
// at a moment of its own (a shooting star, a drifting rock's pulse) would shift every draw
// after it. While a Scope lives, the shared generator's functions draw from this stream
// instead, and the shared state is put back untouched when it ends.
#include "engine/core/random.hpp"
#include "engine/core/static_reset.hpp"

namespace game {

class AmbientRandom {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        engine::Random::State shared_;
    };

    static int Range(int a, int b);
    static float Range(float a, float b);
    static engine::Quat RotationUniform();

private:
    static constexpr engine::Random::State kStart{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u,
                                                  0x85A308D3u};
    static inline engine::Random::State state_ = kStart;
    // Every scene build starts the stream afresh, so a scene's sky is the same every run.
    static inline bool reset_ = engine::StaticReset::Add([] { state_ = kStart; });
};

}  // namespace game
