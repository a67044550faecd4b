#pragma once
// Which diving drone a player shoots first: the one that reaches the planet soonest. A
// drone dives straight at the centre covering a fixed share of its distance per second,
// so its bearing never changes and its time to impact is ln(distance / reach) / rate;
// a drone still closing in on its circle dives that much faster.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/play_field.hpp"

namespace game {
class Enm_VendettaDrone;
}

namespace game::ven_dive_threat {

struct DivingDrone {
    engine::Vec3 position;
    float rate;  // share of its distance covered per second
};

// Seconds until a drone diving at `rate` from `position` is `reach` from the centre; 0 once
// there, never (infinity) without a dive.
float SecondsToImpact(const DivingDrone& drone, float reach);
// Where the drone to hit the planet (radius `reach`) first is now, if any dives.
std::optional<engine::Vec3> SoonestImpact(std::span<const DivingDrone> drones,
                                          float reach = kHomePlanetRadius);
// The diving drones among `drones`, alive ones only.
std::vector<DivingDrone> Diving(const std::vector<engine::Ref<Enm_VendettaDrone>>& drones);

}  // namespace game::ven_dive_threat
