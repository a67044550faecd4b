#pragma once
// How the self-playing game uses its powerups, as a careful player would. One use at a
// time, checked every frame of a level:
// - the shield when the planet is about to fall (below a quarter of its health);
// - the gamma bomb on a crowded field (eight enemies or more);
// - the damage buff against a boss, or on a mini-boss level once the field fills up;
// - the bolt when at least two enemies line up on ship 0's axis (where the beam will lie);
// - and any powerup whose charges are full (further drops of it would be lost) as soon as
//   there is something to use it on.
#include <array>

namespace game::powerup_policy {

inline constexpr int kBolt = 0, kBuff = 1, kBomb = 2, kShield = 3;

inline constexpr float kShieldBelow = 0.25f;
inline constexpr int kCrowd = 8;
inline constexpr int kMiniBossCrowd = 5;
inline constexpr int kLinedUp = 2;

struct State {
    float healthShare = 1.0f;  // of the planet's maximum
    int enemies = 0;           // alive on the field
    int enemiesInLine = 0;     // on ship 0's axis
    bool bossOnField = false;
    bool miniBossLevel = false;
    std::array<bool, 4> usable{};  // holds a charge and is not running
    std::array<bool, 4> full{};    // holds all the charges it can
};

// The powerup to use now, or −1.
int Choose(const State& s);

// Looks at the running level and uses what Choose picks.
void Play();

}  // namespace game::powerup_policy
