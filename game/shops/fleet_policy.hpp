#pragma once
// How the game spends money on its fleet when it plays itself (--autoplay). Every ship
// fires a bullet per volley, and a bullet carries the structures' damage per tick times the
// ships' damage percent (plus a small base), spread over the weapon's fire rate: the whole
// fleet deals ships × (damage per tick × percent + 50 + maximum health / 40) a second, of
// which the share of shots that hit counts. So an extra ship or a damage level adds damage
// that can be weighed against a structure's, whose damage per tick also feeds every
// bullet. The other upgrades (move speed, cargo space, hits, repair) add no damage: they
// are bought when they are small change.
#include <array>
#include <optional>
#include <vector>

#include "game/core/mega_int.hpp"

namespace game::fleet_policy {

// The share of the fleet's shots taken to hit.
inline constexpr float kAccuracy = 0.3f;
// An upgrade without damage is bought once it costs at most this share of the money.
inline constexpr float kSmallChange = 0.02f;
// The structures wait while a better fleet offer costs at most this many times the money:
// saving for it a little pays more than small structure levels now.
inline constexpr float kSaveHorizon = 2.0f;

enum class Kind { ShipUpgrade, CountStep, RepairStep };

struct Offer {
    Kind kind = Kind::ShipUpgrade;
    int upgrade = 0;  // the ship upgrade (ShipUpgradeMan::Upgrade) of a ship upgrade
    MegaInt price;
    MegaInt damageGain;  // damage per tick it adds; zero for the others
};

struct State {
    MegaInt money;
    MegaInt damagePerTick;
    MegaInt maxHealth;
    float arkDamage = 1.0f;  // the Ark's factor on the fleet's bullets
    std::array<int, 4> shipLevels{};
    int countSteps = 0;  // bought, of the fleet-size ladder's countLadder
    int countLadder = 0;
    int repairSteps = 0;
    int repairLadder = 0;
    // The best structure offer the money allows, as damage per tick per unit of price with
    // the fleet's share counted (StructureValue); zero when there is none.
    MegaInt structureValue;

    int Ships() const { return countSteps + 1; }
};

// What one ship deals per tick at the ships' damage percent `percent`.
MegaInt ShipDamagePerTick(const State& s, float percent);
// A structure offer adding `dptGain` to the damage per tick for `price`, with what the gain
// adds to every ship's bullets.
MegaInt StructureValue(const State& s, MegaInt dptGain, MegaInt price);

// Every fleet purchase on sale, whatever its price.
std::vector<Offer> Offers(const State& s);

// A purchase the money allows (strictly more money than the price, as the shops want), after
// the reactor's survival purchases and without the structures' reserve: the cheapest
// upgrade without damage
// that is small change, else the offer with the most damage per unit of price if it beats
// the structures'; none otherwise.
std::optional<Offer> Choose(const State& s);

// Whether a fleet offer not yet affordable adds more damage for its price than the
// structures and is near enough to save for (kSaveHorizon).
bool SaveFor(const State& s);

}  // namespace game::fleet_policy
