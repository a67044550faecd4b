#pragma once
// How a sensible player fights Vivoz Reborn, as a pure choice from what is on the field:
// a diving drone first, as Vendetta's are fought (the one to reach the planet soonest: a
// drone that gets there wrecks it); then, while the boss is shielded, its ring as Vivoz's
// is fought (an orb bullet about to land, else the orb a gun reaches soonest); with the
// shield down nothing, since the boss itself is the autopilot's own pick. The bearings of
// every rod whose beam is armed are handed on so the fleet keeps out of those beams.
#include <vector>

#include "engine/core/math.hpp"
#include "game/enemies/boss_fight_hints.hpp"
#include "game/enemies/ven_dive_threat.hpp"

namespace game {

struct RebornFightView {
    bool shielded = false;
    std::vector<engine::Vec3> orbs;  // the current ring's orbs still up
    std::vector<engine::Vec3> orbBullets;
    std::vector<ven_dive_threat::DivingDrone> divingDrones;
    std::vector<engine::Vec3> rods;  // those whose beam is armed
    std::vector<engine::Vec3> guns;  // the line of fire of every living ship
};

void RebornFightHints(const RebornFightView& view, BossFightHints& hints);

}  // namespace game
