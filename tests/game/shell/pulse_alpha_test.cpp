// The attention glows' breathing: eased from the lowest alpha to full and back, one way in
// timeTaken seconds, steady however long the game has run.
#include "game/shell/pulse_alpha.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(PulseAlpha, BreathesFromItsLowestAlphaToFullAndBack) {
    PulseAlpha pulse;
    const struct {
        double t;
        float alpha;
    } cases[] = {{0.0, 0.4f}, {0.25, 0.7f}, {0.5, 1.0f}, {0.75, 0.7f}, {1.0, 0.4f}, {3600.5, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(pulse.AlphaAt(c.t), c.alpha, 1e-3f) << c.t;
}

}  // namespace
}  // namespace game::testing
