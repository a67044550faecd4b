#pragma once
// How the game keeps its planet alive when it plays itself (--autoplay). It watches the
// damage the planet takes in each level, measured against an ordinary enemy's health at
// that level (both grow by the same factor a level, so the ratio tells how well the
// defences hold), and expects the next level to hurt as much again, scaled to its enemies.
// A lost level was cut short: what it dealt is scaled up to the whole level from the share
// of its enemies that were destroyed. Between levels it then buys, most urgent first: total
// health until the planet can take the expected damage with a margin, the collider's
// repair while the planet is below that (or while a repair is small change), and
// regeneration levels while they cost no more than the next level of total health. What is
// left goes to the structures.
#include <array>
#include <optional>

#include "game/core/mega_int.hpp"

namespace game::reactor_policy {

// The planet should hold this many times the damage it expects.
inline constexpr float kSafety = 1.5f;
// A lost level would have dealt more than the rest of it suggests: this much more.
inline constexpr float kLostLevelFactor = 1.2f;
// The least share of a level taken as done when scaling a lost one up, so a level lost in
// its first moments does not count as endless damage.
inline constexpr float kLeastShareDone = 0.25f;
// A repair is bought whenever it costs at most this share of the money.
inline constexpr float kSmallChange = 0.25f;
// An estimate decays by this much a level when a level hurts less, so one hard level is
// remembered for a while but not for ever.
inline constexpr float kDecay = 0.85f;

// The damage a level can be expected to deal, from the levels seen so far.
class DamageEstimate {
public:
    // The planet took `damage` in level `level`; `shareDone` of its enemies were destroyed
    // when it was lost (1 for a level won).
    void AddLevel(MegaInt damage, int level, bool lost, float shareDone);
    // What level `level` is expected to deal; zero before any level was seen.
    MegaInt Expected(int level) const;

private:
    MegaInt perEnemyHealth_;  // damage taken per unit of an enemy's health at the level
};

enum class Action { HealthTotal, HealthRegen, HealthRegenAtLevel, Repair };

struct State {
    MegaInt money;
    MegaInt health;
    MegaInt maxHealth;
    MegaInt expectedDamage;
    std::array<int, 3> reactorLevels{};
};

// The most urgent purchase the money allows (strictly more money than the price, as the
// shops want), or none.
std::optional<Action> Choose(const State& state);

}  // namespace game::reactor_policy
