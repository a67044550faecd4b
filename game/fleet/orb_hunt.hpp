#pragma once
// Which augment orb the self-playing game turns the ring for. A player goes for an orb
// when it can be reached before it fades and the planet is not in danger (then the enemies
// come first); of several, the one a gun can be brought onto soonest.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace game::orb_hunt {

// Below this share of its health the planet's attackers are more urgent than any orb.
inline constexpr float kUrgentHealthShare = 0.35f;

struct Orb {
    engine::Vec3 position;
    bool collectable = false;
    float secondsLeft = 0.0f;  // of its collectable life
};

struct Fleet {
    std::vector<engine::Vec3> guns;  // the line of fire of every living ship
    float turnDegreesPerSecond = 0.0f;
    float healthShare = 1.0f;  // the planet's health over its maximum
    float reach = 0.0f;        // orbs farther from the planet's centre are out of play
};

// The orb to hunt, by index, or none.
std::optional<std::size_t> Choose(std::span<const Orb> orbs, const Fleet& fleet);

// The degrees the ring must turn to bring the nearest gun onto `point`.
float TurnToward(engine::Vec3 point, std::span<const engine::Vec3> guns);

}  // namespace game::orb_hunt
