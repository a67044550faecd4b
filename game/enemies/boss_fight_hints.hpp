#pragma once
// What a story boss tells the self-playing game about its fight, frame by frame: the one
// thing worth shooting now when it is not the boss itself (an orb of the shield, the lit
// rod, a diving drone) and the bearings of the beams the ring should not fly through. The
// autoplay reads it from the boss on the field; a player reads the same from the screen.
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

struct BossFightHints {
    // Where the ring should aim instead of the autopilot's own pick, if anywhere.
    std::optional<engine::Vec3> aimPoint;
    // Bearings about the planet's centre, in degrees (atan2 of y over x), of beams that
    // fire when a ship crosses them.
    std::vector<float> beamBearings;

    void Clear() {
        aimPoint.reset();
        beamBearings.clear();
    }
};

}  // namespace game
