/*
 * Holds the fixed table of refits and the multipliers behind them. Upgrades builds its list once
 * through Tier, which turns a tier number into the button text and the closing sentence of the
 * description; LevelBonuses gives the factor for the same number. Entries name their prerequisites
 * by display name, so the table is tied together by strings as well as by order.
 */
#include "game/shops/former_tree.hpp"

namespace game::former_tree {

namespace {

// What each tier does to a structure's base damage, as the button and the description say it.
constexpr const char* kBonus[] = {"", "x1.5", "x2", "x3"};

// `tier` indexes kBonus and kEffect without a check, so it must be 1 to 3; the empty text at 0
// keeps tier and index equal. Leaving out `preceding` makes a refit without prerequisites, as the
// first tiers are.
UpgradeDef Tier(std::string name, std::string what, const std::string& kind, int structureIndex,
                int tier, int costIndex, std::vector<std::string> preceding = {}) {
    static constexpr const char* kEffect[] = {"", "one and a half times", "twice", "three times"};
    // The values fill UpgradeDef by position, so their order must follow its fields. The
    // structure, tier and cost indexes are all ints: swapping two would still compile.
    return {std::move(name),
            std::move(what) + "\nEvery " + kind + " deals " + kEffect[tier] + " its base damage.",
            kBonus[tier],
            structureIndex,
            tier,
            costIndex,
            std::move(preceding)};
}

}  // namespace

// A name in the last braces must match another entry's name letter for letter, so renaming a refit
// means changing it there too. Each prerequisite stands earlier in the list and has a lower cost
// index than the refit it opens: Coherent Core at 8 needs Overcharged Cells at 4 and Twin Belt
// Feed at 6. By the header's formula, index 1 of Tungsten Slugs makes a price of 280 × 7.2 = 2016.
const std::vector<UpgradeDef>& Upgrades() {
    // Cost indexes climb about three kinds of structure behind the kind they refit, so a
    // refit arrives while its kind still carries the planet's income; the last of all, the
    // Tri-Beam's third, is the former's masterpiece.
    static const std::vector<UpgradeDef> upgrades = {
        Tier("Tungsten Slugs", "Denser rounds punch through plating instead of sparking off it.",
             "Machine Gun", 0, 1, 1),
        Tier("Twin Belt Feed", "A second ammunition belt: both barrels fire without a pause.",
             "Machine Gun", 0, 2, 3, {"Tungsten Slugs"}),
        Tier("Gauss Barrels", "Magnetic rails along the barrels throw every slug twice as fast.",
             "Machine Gun", 0, 3, 6, {"Twin Belt Feed"}),

        Tier("Prism Lens", "A cut crystal in the muzzle packs each charge of light tighter.",
             "Photon Blaster", 1, 1, 2),
        Tier("Overcharged Cells", "The capacitors run hot and hold a third more charge.",
             "Photon Blaster", 1, 2, 4, {"Prism Lens"}),
        Tier("Coherent Core", "Timed by the gun's twin feed, charge follows charge with no gap.",
             "Photon Blaster", 1, 3, 8, {"Overcharged Cells", "Twin Belt Feed"}),

        Tier("Proximity Fuses", "Pellets burst beside a hull instead of waiting to strike it.",
             "Flak Cannon", 2, 1, 3),
        Tier("Ceramic Shot", "Lighter pellets, harder edges, a wider and deadlier spread.",
             "Flak Cannon", 2, 2, 6, {"Proximity Fuses"}),
        Tier("Thermite Fill",
             "Every pellet carries a spark of the blaster's overcharge and burns through.",
             "Flak Cannon", 2, 3, 10, {"Ceramic Shot", "Overcharged Cells"}),

        Tier("Solid-Fuel Boosters", "Missiles clear the silo faster and reach their mark sooner.",
             "Missile Silo", 3, 1, 4),
        Tier("Seeker Heads", "The flak's proximity sensors, taught to steer a missile home.",
             "Missile Silo", 3, 2, 8, {"Solid-Fuel Boosters", "Proximity Fuses"}),
        Tier("Plasma Warheads", "Ceramic casings hold a plasma charge until the moment of impact.",
             "Missile Silo", 3, 3, 13, {"Seeker Heads", "Ceramic Shot"}),

        Tier("Copper Windings", "Thicker coils, cleaner arcs, less lightning lost to the air.",
             "Tesla Array", 4, 1, 5),
        Tier("Superconductors", "Chilled coils that never tire and never drop a spark.",
             "Tesla Array", 4, 2, 10, {"Copper Windings"}),
        Tier("Storm Crown", "A crown of seeker-guided arcs that can hunt a ship down.",
             "Tesla Array", 4, 3, 17, {"Superconductors", "Seeker Heads"}),

        Tier("Drone Armour", "Plated drones live long enough to sting twice.", "Hive", 5, 1, 6),
        Tier("Charged Stingers", "Each drone carries a Tesla charge and delivers it on contact.",
             "Hive", 5, 2, 12, {"Drone Armour", "Copper Windings"}),
        Tier("Swarm Mind", "Superconducting relays let the whole swarm think as one.", "Hive", 5, 3,
             21, {"Charged Stingers", "Superconductors"}),

        Tier("Polished Mirrors", "Cleaner relay mirrors lose less of the beam at every bounce.",
             "Laser Relay", 6, 1, 8),
        Tier("Sapphire Lenses", "Grown sapphire focuses the beam to a needle's point.",
             "Laser Relay", 6, 2, 15, {"Polished Mirrors"}),
        Tier("Zero-Point Emitter", "Drawn from the swarm's own mind: a beam that aims itself.",
             "Laser Relay", 6, 3, 26, {"Sapphire Lenses", "Charged Stingers"}),

        Tier("Phase Locks", "The three emitters fire in perfect step.", "Tri-Beam", 7, 1, 10),
        Tier("Mirror Cascade", "Relay mirrors fold each beam back on itself before it leaves.",
             "Tri-Beam", 7, 2, 19, {"Phase Locks", "Polished Mirrors"}),
        Tier("Singularity Focus",
             "Where the three beams meet, space itself gives way. The former's masterpiece.",
             "Tri-Beam", 7, 3, kAchievementCostIndex, {"Mirror Cascade", "Sapphire Lenses"}),
    };
    return upgrades;
}

// Must agree with kBonus and kEffect, which put the same factors in words: tier 2 is 2.0 here,
// "x2" on the button and "twice" in the description. Each factor is measured from the base damage,
// not from the tier before, so tier 3 gives 3 and not 1.5 × 2 × 3 = 9.
const std::vector<float>& LevelBonuses() {
    static const std::vector<float> bonuses = {1.0f, 1.5f, 2.0f, 3.0f};
    return bonuses;
}

}  // namespace game::former_tree
