/*
 * Clears the old hints, passes the rods on as bearings, then settles one aim point; the bearings
 * go first because a diving drone ends the function early.
 */
#include "game/enemies/reborn_fight_hints.hpp"

#include "game/enemies/vivoz_fight.hpp"
#include "game/enemies/zirud_fight_hints.hpp"

namespace game {

void RebornFightHints(const RebornFightView& view, BossFightHints& hints) {
    hints.Clear();
    for (engine::Vec3 rod : view.rods) hints.beamBearings.push_back(zirud_hints::Bearing(rod));
    if (const auto drone = ven_dive_threat::SoonestImpact(view.divingDrones)) {
        hints.aimPoint = drone;
        return;
    }
    hints.aimPoint = vivoz_fight::AimPoint({view.shielded, view.orbs, view.orbBullets, view.guns});
}

}  // namespace game
