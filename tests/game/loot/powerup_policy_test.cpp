// When the self-playing game reaches for a powerup.
#include "game/loot/powerup_policy.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace game::powerup_policy {
namespace {

// The common start of the cases: all four powerups can be used, and everything else keeps its
// default. A case then changes only what it is about.
State AllReady() {
    State s;
    s.usable = {true, true, true, true};
    return s;
}

// Runs Choose on one field per row, where -1 means that no powerup is used.
TEST(PowerupPolicy, PicksThePowerupTheFieldCallsFor) {
    struct Case {
        const char* name;
        std::function<void(State&)> set;
        int expected;
    };
    const Case cases[] = {
        {"a quiet field", [](State& s) { s.enemies = 3; }, -1},
        {"an empty field, every powerup full",
         [](State& s) {
             // Full charges alone are no reason to act when there is no enemy to spend them on.
             s.full = {true, true, true, true};
         },
         -1},
        {"the planet about to fall",
         [](State& s) {
             s.enemies = 2;
             s.healthShare = 0.2f;
         },
         kShield},
        {"a crowded field", [](State& s) { s.enemies = kCrowd; }, kBomb},
        {"falling and crowded: the shield first",
         [](State& s) {
             // Both the shield and the bomb have a reason here, so this row fixes their order.
             s.enemies = kCrowd;
             s.healthShare = 0.1f;
         },
         kShield},
        {"a boss",
         [](State& s) {
             s.enemies = 1;
             s.bossOnField = true;
         },
         kBuff},
        {"a mini-boss level filling up",
         [](State& s) {
             s.enemies = kMiniBossCrowd;
             s.miniBossLevel = true;
         },
         kBuff},
        {"two enemies in line",
         [](State& s) {
             // Three enemies are also the quiet field above, so the line alone makes the
             // difference.
             s.enemies = 3;
             s.enemiesInLine = kLinedUp;
         },
         kBolt},
        {"a crowd without a bomb charge",
         [](State& s) {
             // Without the bomb the answer is to wait, not to fall back on another usable powerup.
             s.enemies = kCrowd;
             s.usable[kBomb] = false;
         },
         -1},
        {"a full bolt and one enemy in line",
         [](State& s) {
             // A full bolt needs just one enemy in line.
             s.enemies = 1;
             s.enemiesInLine = 1;
             s.full[kBolt] = true;
         },
         kBolt},
        {"a full bolt with nobody in line",
         [](State& s) {
             s.enemies = 4;
             s.full[kBolt] = true;
         },
         -1},
        {"a full buff and a few enemies",
         [](State& s) {
             s.enemies = 2;
             s.full[kBuff] = true;
         },
         kBuff},
    };
    for (const Case& c : cases) {
        // A fresh state for each row, so no setting carries over.
        State s = AllReady();
        c.set(s);
        EXPECT_EQ(Choose(s), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace game::powerup_policy
