#pragma once
// The gamma bomb: a gathering glare, then every living enemy of the level is destroyed
// with full credit (kills pay and drop loot).
#include <string>

#include "engine/scene/ref.hpp"
#include "game/loot/powerup.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemiesMan;

class pow_GammaBomb : public Powerup {
public:
    static constexpr float kChargeSeconds = 3.0f;
    static constexpr float kAfterglowSeconds = 5.0f;

    engine::Ref<EnemiesMan> enmMan;
    std::string soundEffect = "gamma_bomb";
    engine::Ref<engine::ParticleSystem> partEffect, partEffect2;

protected:
    engine::Routine ActionCroute() override;
};

}  // namespace game
