// The autoplay's reactor policy: what a level is expected to deal after the levels seen, and
// which purchase keeps the planet alive first.
#include "game/shops/reactor_policy.hpp"

#include <gtest/gtest.h>

#include "game/progression/enemies_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game::reactor_policy {
namespace {

// Divides while both are still big numbers and converts only the quotient, which is near 1 in
// these tests and fits a float even when the amounts themselves would not.
float Ratio(MegaInt a, MegaInt b) {
    return (a / b).ToFloat();
}

TEST(DamageEstimate, ScalesWithTheEnemiesAndRemembersHardLevels) {
    DamageEstimate e;
    EXPECT_EQ(e.Expected(5), MegaInt(0)) << "nothing seen, nothing expected";

    // A level won: the next one is expected to hurt as much, grown with its enemies.
    e.AddLevel(MegaInt(1000), 4, false, 1.0f);
    // Damage seen at level 4 is carried over to level 5 by the ratio of the enemies' health at the
    // two levels, so 1000 becomes 1000 × growth.
    const MegaInt growth = EnemiesMan::EnemyHealthAtLevel(5) / EnemiesMan::EnemyHealthAtLevel(4);
    EXPECT_NEAR(Ratio(e.Expected(5), MegaInt(1000) * growth), 1.0f, 1e-4f);

    // An easier level lowers the estimate only slowly.
    e.AddLevel(MegaInt(10), 5, false, 1.0f);
    // The 10 dealt at level 5 is far below the estimate, which drops by the factor kDecay and not
    // down to 10. One lucky level must not make the autoplay forget a hard one.
    EXPECT_NEAR(Ratio(e.Expected(5), MegaInt(1000) * growth), kDecay, 1e-4f);
}

// The damage of a lost level is divided by the share completed and raised by kLostLevelFactor:
// 2000 taken by the halfway point counts as 4000 times that factor. The share is never taken below
// kLeastShareDone, which also keeps a share of 0 from dividing by zero.
TEST(DamageEstimate, ALostLevelIsScaledUpToTheWholeLevel) {
    struct Case {
        float shareDone;
        float expectedFactor;
    };
    const Case cases[] = {
        {0.5f, kLostLevelFactor / 0.5f},
        {1.0f, kLostLevelFactor},
        // Lost in its first moments: not endless damage.
        {0.0f, kLostLevelFactor / kLeastShareDone},
        {0.1f, kLostLevelFactor / kLeastShareDone},
    };
    for (const Case& c : cases) {
        // A new estimate for each case, because a remembered higher value would hide the lower
        // ones that follow. Asking for the same level 7 leaves the enemies' growth out.
        DamageEstimate e;
        e.AddLevel(MegaInt(2000), 7, true, c.shareDone);
        EXPECT_NEAR(Ratio(e.Expected(7), MegaInt(2000)), c.expectedFactor, 1e-3f)
            << "share " << c.shareDone;
    }
}

using Types = ReactorUpgradeMan::ReactorUpgradeTypes;

// Takes the level as an argument and not from a running game, so these tests need no scene.
MegaInt PriceAt(Types t, int level) {
    return ReactorUpgradeMan::CostAtLevel(t, level, 0);
}

TEST(ReactorPolicy, BuysWhatKeepsThePlanetAliveFirst) {
    const MegaInt healthPrice = PriceAt(Types::HealthTotal, 0);  // 1380
    struct Case {
        const char* what;
        State state;
        std::optional<Action> expected;
    };
    // The levels are in the order total health, regeneration, regeneration at the level.
    auto state = [](float money, float health, float max, float expected, std::array<int, 3> l) {
        State s;
        s.money = MegaInt(money);
        s.health = MegaInt(health);
        s.maxHealth = MegaInt(max);
        s.expectedDamage = MegaInt(expected);
        s.reactorLevels = l;
        return s;
    };
    // A total of 1000 is too little against an expected 900 but enough against 600, so the policy
    // wants a margin above the expected damage. At level 0 the prices are 1380, 1381 and 1382, so
    // neither regeneration undercuts health. With health at level 1 both do, and the one at the
    // level is taken first although it costs 1 more than the other.
    const Case cases[] = {
        {"too little health for the next level", state(5000, 1000, 1000, 900, {0, 0, 0}),
         Action::HealthTotal},
        // The repair (170 for a fifth of 1000) is what the money still buys.
        {"health needed, money equal to its price",
         state(healthPrice.ToFloat(), 600, 1000, 900, {0, 0, 0}), Action::Repair},
        {"health needed, money equal to its price, planet whole",
         state(healthPrice.ToFloat(), 1000, 1000, 900, {0, 0, 0}), std::nullopt},
        {"health needed, none affordable, planet hurt", state(300, 400, 1000, 900, {0, 0, 0}),
         Action::Repair},
        {"health needed, nothing affordable", state(100, 400, 1000, 900, {0, 0, 0}), std::nullopt},
        {"enough health, hurt below the need", state(200, 500, 1000, 600, {0, 0, 0}),
         Action::Repair},
        {"enough health, a repair is small change", state(1000, 950, 1000, 100, {0, 0, 0}),
         Action::Repair},
        {"enough health, at full, regeneration a shade dearer than health",
         state(5000, 1000, 1000, 100, {0, 0, 0}), std::nullopt},
        {"enough health, at full, regeneration cheaper than health",
         state(5000, 1000, 1000, 100, {1, 0, 0}), Action::HealthRegenAtLevel},
        {"regeneration at the level dearer than health", state(1e9f, 1000, 1000, 100, {6, 0, 1}),
         Action::HealthRegen},
        {"both regenerations dearer than health", state(1e9f, 1000, 1000, 100, {3, 1, 1}),
         std::nullopt},
        {"regeneration capped", state(1e30f, 1000, 1000, 100, {200, 20, 15}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Choose(c.state), c.expected) << c.what;
}

}  // namespace
}  // namespace game::reactor_policy
