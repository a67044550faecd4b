/*
 * Rates how urgent each diving drone is. Diving turns the live, attacking drones into positions
 * with closing rates, SecondsToImpact turns one of those into a time, and SoonestImpact keeps the
 * position with the smallest.
 */
#include "game/enemies/ven_dive_threat.hpp"

#include <cmath>
#include <limits>

#include "engine/scene/transform.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"

namespace game::ven_dive_threat {

namespace {

// How fast a released drone closes in on its circle, on top of its dive.
constexpr float kClosingRate = 0.3f;

}  // namespace

float SecondsToImpact(const DivingDrone& drone, float reach) {
    const float distance = glm::length(drone.position);
    if (distance <= reach) return 0.0f;
    // Without this a zero rate would divide by zero. At distance 10, reach 5 and rate 0.35 the
    // line below gives 0.693 / 0.35, about 2 seconds.
    if (drone.rate <= 0.0f) return std::numeric_limits<float>::infinity();
    return std::log(distance / reach) / drone.rate;
}

std::optional<engine::Vec3> SoonestImpact(std::span<const DivingDrone> drones, float reach) {
    std::optional<engine::Vec3> best;
    float soonest = std::numeric_limits<float>::infinity();
    for (const DivingDrone& d : drones) {
        const float t = SecondsToImpact(d, reach);
        // Strict, so infinite times never win and a tie keeps the earlier drone.
        if (t < soonest) {
            soonest = t;
            best = d.position;
        }
    }
    return best;
}

std::vector<DivingDrone> Diving(const std::vector<engine::Ref<Enm_VendettaDrone>>& drones) {
    std::vector<DivingDrone> diving;
    for (const auto& ref : drones) {
        const Enm_VendettaDrone* d = ref.Get();
        if (!d || !d->alive || !d->attacking) continue;
        diving.push_back(
            {d->transform().Position(), d->attackSpeed + (d->inOrbit ? 0.0f : kClosingRate)});
    }
    return diving;
}

}  // namespace game::ven_dive_threat
