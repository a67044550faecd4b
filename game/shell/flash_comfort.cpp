/*
 * When reduced, a flash from 1 to 2 over 0.5 s becomes 1 to 1.3 over 1 s.
 */
#include "game/shell/flash_comfort.hpp"

namespace game {

FlashComfort::Flash FlashComfort::Tone(float rest, float peak, float rise) {
    if (!reduced_ || peak == rest) return {peak, rise};
    return {rest + (peak - rest) * kPeakShare, rise * kRiseStretch};
}

}  // namespace game
