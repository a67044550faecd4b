#pragma once
// How a player fights Zirud, as hints for the self-playing game. While Zirud is shielded
// the one thing worth a bullet is the lit rod; once it is open, Zirud itself (the unlit
// rods only soak up bullets). The ring keeps out of the beams of the rods that have settled,
// all but the lit rod's: a ship has to sit in that beam to shoot the rod.
#include <vector>

#include "engine/core/math.hpp"
#include "game/enemies/boss_fight_hints.hpp"

namespace game::zirud_hints {

struct Rod {
    engine::Vec3 position;
    bool beamArmed = false;
    bool lit = false;
};

struct FightState {
    bool invulnerable = true;
    engine::Vec3 boss{0.0f};
    std::vector<Rod> rods;
};

// Bearing of a point about the planet's centre, in degrees (atan2 of y over x).
float Bearing(engine::Vec3 p);

void Decide(const FightState& state, BossFightHints& hints);

}  // namespace game::zirud_hints
