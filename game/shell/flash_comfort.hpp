#pragma once
// Reduced flashing, a comfort setting: whiteouts, bloom and aberration pulses and the
// planet's flashes still show, since each tells the player something happened, but they
// rise to a lower peak and more slowly. Every such flash asks here how to play.
#include "engine/core/static_reset.hpp"

namespace game {

class FlashComfort {
public:
    // With reduced flashing: the share of a flash's height above its rest that is kept,
    // and how many times longer its rise takes.
    static constexpr float kPeakShare = 0.3f;
    static constexpr float kRiseStretch = 2.0f;

    struct Flash {
        float peak;
        float rise;  // seconds
    };

    static bool Reduced() { return reduced_; }
    static void SetReduced(bool on) { reduced_ = on; }

    // A flash from `rest` to `peak` over `rise` seconds, as it plays now. A fade back to
    // rest (peak == rest) plays as asked.
    static Flash Tone(float rest, float peak, float rise);
    // A whiteness from 0 (none) to 1 (white), as it shows now.
    static float Scale(float whiteness) { return Tone(0.0f, whiteness, 0.0f).peak; }

private:
    static inline bool reduced_ = false;
    static inline bool reset_ = engine::StaticReset::Add([] { reduced_ = false; });
};

}  // namespace game
