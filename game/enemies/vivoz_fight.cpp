/*
 * Picks the candidate that needs the least turning of the guns, and gives no point when the shield
 * is down, no gun is left or nothing qualifies.
 */
#include "game/enemies/vivoz_fight.hpp"

#include <limits>

#include "game/fleet/orb_hunt.hpp"
#include "game/fleet/ship_man.hpp"

namespace game::vivoz_fight {

std::optional<engine::Vec3> AimPoint(const Field& field) {
    if (!field.shielded || field.guns.empty()) return std::nullopt;
    std::optional<engine::Vec3> aim;
    float least = std::numeric_limits<float>::infinity();
    const auto consider = [&](engine::Vec3 point) {
        const float turn = orb_hunt::TurnToward(point, field.guns);
        // On equal turns the earlier candidate stays, so a shot beats an orb.
        if (turn < least) {
            least = turn;
            aim = point;
        }
    };
    for (const engine::Vec3& shot : field.orbBullets) {
        // Both bounds are exclusive: a shot exactly on either radius is ignored.
        const float d = engine::Magnitude(shot);
        if (d < kDangerRadius && d > ShipMan::kRingRadius) consider(shot);
    }
    for (const engine::Vec3& orb : field.orbs) consider(orb);
    return aim;
}

}  // namespace game::vivoz_fight
