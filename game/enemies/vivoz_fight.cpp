#include "game/enemies/vivoz_fight.hpp"

#include <limits>

#include "game/fleet/orb_hunt.hpp"
#include "game/fleet/ship_man.hpp"

namespace game::vivoz_fight {

std::optional<engine::Vec3> AimPoint(const Field& field) {
    if (!field.shielded) return std::nullopt;
    std::optional<engine::Vec3> aim;
    float nearest = kDangerRadius;
    for (const engine::Vec3& shot : field.orbBullets) {
        const float d = engine::Magnitude(shot);
        if (d < nearest && d > ShipMan::kRingRadius) {
            nearest = d;
            aim = shot;
        }
    }
    if (aim || field.guns.empty()) return aim;
    float least = std::numeric_limits<float>::infinity();
    for (const engine::Vec3& orb : field.orbs) {
        const float turn = orb_hunt::TurnToward(orb, field.guns);
        if (turn < least) {
            least = turn;
            aim = orb;
        }
    }
    return aim;
}

}  // namespace game::vivoz_fight
