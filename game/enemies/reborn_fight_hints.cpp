#include "game/enemies/reborn_fight_hints.hpp"

#include <cmath>

#include "game/enemies/vivoz_fight.hpp"

namespace game {

float BearingOf(engine::Vec3 p) {
    return glm::degrees(std::atan2(p.y, p.x));
}

void RebornFightHints(const RebornFightView& view, BossFightHints& hints) {
    hints.Clear();
    for (engine::Vec3 rod : view.rods) hints.beamBearings.push_back(BearingOf(rod));
    if (!view.divingDrones.empty()) {
        hints.aimPoint = *std::min_element(
            view.divingDrones.begin(), view.divingDrones.end(),
            [](engine::Vec3 a, engine::Vec3 b) { return glm::length(a) < glm::length(b); });
        return;
    }
    hints.aimPoint = vivoz_fight::AimPoint({view.shielded, view.orbs, view.orbBullets, view.guns});
}

}  // namespace game
