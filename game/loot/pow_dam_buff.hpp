#pragma once
// The damage buff: for twenty seconds every structure shot deals three times its damage,
// the game tick (and with it structure fire and the fleet's turn) runs twice as fast and
// the planet spins six times faster.
#include <string>

#include "engine/scene/ref.hpp"
#include "game/loot/powerup.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class ConstantRotate;

class pow_DamBuff : public Powerup {
public:
    static constexpr float kSeconds = 20.0f;
    static constexpr float kDamageMult = 3.0f;
    static constexpr float kTickMult = 2.0f;
    static constexpr float kSpinMult = 6.0f;

    std::string soundStart = "damage_buff_start";
    std::string soundEnd = "damage_buff_end";
    engine::Ref<engine::ParticleSystem> prtStart, prtEnd;

    // The spin of the current planet model (none before a planet has landed).
    static ConstantRotate* PlanetRotate();

protected:
    engine::Routine ActionCroute() override;
};

}  // namespace game
