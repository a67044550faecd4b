#pragma once
// Invulnerability: for eight seconds the planet turns every ordinary hit with a clang and
// the fleet's ships ignore theirs; the planet glows white meanwhile.
#include <string>
#include <vector>

#include "game/core/balance_vars.hpp"
#include "game/loot/powerup.hpp"

namespace game {

class pow_Invulnerable : public Powerup {
public:
    static constexpr float kWhiteout = 0.5f;
    static constexpr float kWhiteoutSeconds = 0.3f;

    std::vector<std::string> soundClang{"shield_clang_1", "shield_clang_2", "shield_clang_3"};
    std::string soundStart = "shield_start";
    std::string soundEnd = "shield_end";

    // One of the clangs at random; the level controller plays it when the shield is hit.
    void PlayClang();

protected:
    engine::Routine ActionCroute() override;
};

}  // namespace game
